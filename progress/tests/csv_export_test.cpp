// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/csv_export.h"

#include <gtest/gtest.h>

#include <clocale>

namespace tamoro {
namespace {

// Checks the CSV export from a single field up to the whole text. CsvField is tried alone on
// commas, quotes and line breaks, then CsvText is compared as a whole, which fixes column order,
// rounding and the closing newline. The last test switches the numeric locale of the whole process
// and restores it afterwards.
TEST(CsvExport, FieldsQuotedOnlyWhereNeeded) {
  struct Case {
    const char* text;
    const char* field;
  };
  for (const Case& c :
       {Case{"Vexla", "Vexla"}, Case{"", ""}, Case{"a,b.txt", "\"a,b.txt\""},
        Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"two\nlines", "\"two\nlines\""},
        Case{"cr\r", "\"cr\r\""}, Case{"カスタム: かな.txt", "カスタム: かな.txt"}})
    EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// A spreadsheet runs a field that begins with = + - @ (or a tab or carriage
// return before one) as a formula: such a field gets a leading apostrophe,
// inside quotes, as the common CSV-injection guidance says; the same signs
// later in a field are text.
TEST(CsvExport, FieldsThatASpreadsheetWouldRunAreDefused) {
  struct Case {
    const char* text;
    const char* field;
  };
  for (const Case& c :
       {Case{"=1+1", "\"'=1+1\""}, Case{"+81", "\"'+81\""}, Case{"-2", "\"'-2\""},
        Case{"@SUM(A1)", "\"'@SUM(A1)\""}, Case{"\t=1", "\"'\t=1\""}, Case{"\r=1", "\"'\r=1\""},
        Case{"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""}, Case{"a=b", "a=b"},
        Case{"カスタム: =cmd.txt", "カスタム: =cmd.txt"}})
    EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// The course field names the practice file, which may be named anything.
TEST(CsvExport, APracticeFileNameOfAnyBytesStaysOneField) {
  ProgressChallenge challenge{1797816313, 9 * 3600, "=x,\"y\"\nz", 40, true, 453, 3, 40};
  EXPECT_EQ(CsvLine(challenge),
            "2026-12-21T10:25:13+09:00,\"'=x,\"\"y\"\"\nz\",40,ランダム,45.3,40,3,53.0,93.0\n");
}

// The program runs under the user's locale; a decimal comma would split
// the numbers into fields of their own.
TEST(CsvExport, DecimalPointUnderACommaLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous ? previous : "C";
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "no de_DE.UTF-8: the build makes it from the package locales, which scripts/setup.sh "
         "installs";
  std::string text = CsvLine({0, 0, "Vexla", 40, true, 453, 3, 40});
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_NE(text.find(",45.3,40,3,53.0,93.0\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace tamoro
