// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_file.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/tests/profile_fixture.h"

namespace tamoro {
namespace {

using namespace std::string_literals;
using testing::TempDir;
using testing::TemporaryLeft;

// Reading and rewriting are checked on real files in a temporary directory, mostly through two
// tables whose rows hold the file's bytes, a key and the expected outcome. The read table settles
// where keys, values and lines end; the write table applies the same scan and compares the whole
// file afterwards, line ends included. The remaining tests combine the two sides: values read back
// after a save, keys behind an over-long line, the size bound and a missing file. Literals with a
// NUL inside carry the s suffix, without which the string would stop at that byte.
std::string Bytes(std::size_t count, char c = 'v') { return std::string(count, c); }

struct GetCase {
  const char* name;
  std::string file;
  std::string key;
  // An empty value counts as not found, and the first line decides: "lastfile=" followed by
  // "lastfile=x" gives false, not "x".
  bool found;
  std::string value;  // what the destination holds afterwards
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const GetCase& c, std::ostream* os) { *os << c.name; }

class GetProfileValueTest : public ::testing::TestWithParam<GetCase> {};

TEST_P(GetProfileValueTest, ReadsTheFirstLineOfTheKey) {
  const GetCase& c = GetParam();
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", c.file);
  // No row expects this text, so a key that is not found in a readable file must clear the
  // destination, not merely leave it alone.
  std::string destination = "untouched";
  EXPECT_EQ(GetProfileValue(destination, c.key, path), c.found);
  EXPECT_EQ(destination, c.value);
}

// The longest key the scan accepts.
const std::string k18 = Bytes(18, 'k');
// One byte too long, which ends the scan: keys before such a line can still be read, keys behind
// it cannot. A rewrite is refused altogether and leaves the bytes alone, even when the wanted key
// comes first.
const std::string k19 = Bytes(19, 'k');

// A line without "=" does not end the key, so "[x]" and "a=1" on the next line give the key "[x]a"
// and no key "a". A value of 4096 bytes is passed over as if its line were absent, and a later
// line of the same key is used instead. Literals are split after \x1a where a hex digit follows,
// since the escape would otherwise swallow the "b" or the "3".
INSTANTIATE_TEST_SUITE_P(
    Lines, GetProfileValueTest,
    ::testing::Values(
        GetCase{"user1", "user1=abc\nuser10=def\n", "user1", true, "abc"},
        GetCase{"user10", "user1=abc\nuser10=def\n", "user10", true, "def"},
        GetCase{"user1AfterUser10", "user10=def\nuser1=abc\n", "user1", true, "abc"},
        GetCase{"caseSensitive", "User1=abc\n", "user1", false, ""},
        GetCase{"emptyValue", "lastfile=\nlastfile=x\n", "lastfile", false, ""},
        GetCase{"missingKey", "a=1\n", "b", false, ""}, GetCase{"emptyFile", "", "a", false, ""},
        GetCase{"firstOfDuplicates", "a=1\na=2\n", "a", true, "1"},
        GetCase{"furtherEqualsInValue", "a=b=c\n", "a", true, "b=c"},
        GetCase{"noFinalLineFeed", "a=1\nb=xyz", "b", true, "xyz"},
        GetCase{"crLf", "a=1\r\nb=2\r\n", "b", true, "2"},
        GetCase{"loneCrEndsTheLine", "a=1\r2\r\n", "a", true, "1"},
        GetCase{"crOnlyLines", "a=1\rb=2\rc=3", "b", true, "2"},
        GetCase{"mixedLineEnds", "a=1\r\nb=2\rc=3\n", "c", true, "3"},
        GetCase{"crRunBeforeLf", "a=1\r\r\nb=2\n", "a", true, "1"},
        GetCase{"emptyLinesVanish", "\n\na=1\n\n", "a", true, "1"},
        GetCase{"runOnKey", "[x]\na=1\n", "a", false, ""},
        GetCase{"runOnKeyJoined", "[x]\na=1\n", "[x]a", true, "1"},
        GetCase{"keyCutByEnd", "a=1\nb", "b", false, ""},
        GetCase{"byte26EndsFile",
                "a=1\n\x1a"
                "b=2\n",
                "b", false, ""},
        GetCase{"byte26EndsValue",
                "a=12\x1a"
                "3\n",
                "a", true, "12"},
        GetCase{"key18Before", k18 + "=1\nlastuser=x\n", "lastuser", true, "x"},
        GetCase{"key18Itself", k18 + "=1\n", k18, true, "1"},
        GetCase{"key19Before", k19 + "=1\nlastuser=x\n", "lastuser", false, ""},
        GetCase{"key19WithoutEquals", "lastuser=x\n" + k19, "a", false, ""},
        GetCase{"key19After", "lastuser=x\n" + k19 + "=1\n", "lastuser", true, "x"},
        GetCase{"value78", "a=" + Bytes(78) + "\n", "a", true, Bytes(78)},
        GetCase{"value79", "a=" + Bytes(79) + "\n", "a", true, Bytes(79)},
        GetCase{"value4095", "a=" + Bytes(4095) + "\n", "a", true, Bytes(4095)},
        GetCase{"value4096", "a=" + Bytes(4096) + "\n", "a", false, ""},
        GetCase{"value4096Before", "a=" + Bytes(4096) + "\nb=1\n", "b", true, "1"},
        GetCase{"value4096PassedOver", "a=" + Bytes(4096) + "\nb=1\na=2\n", "a", true, "2"},
        GetCase{"value4096After", "b=1\na=" + Bytes(4096) + "\n", "b", true, "1"},
        GetCase{"nulEndsValue", "a=1\0x\n"s, "a", true, "1"},
        GetCase{"nulOnlyValue", "a=\0x\n"s, "a", false, ""},
        GetCase{"nulEndsKey", "a\0b=1\n"s, "a", true, "1"},
        GetCase{"shiftJisValue", "user1=\x8e\x52\x93\x63\n", "user1", true, "\x8e\x52\x93\x63"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetProfileValue, LeavesTheDestinationWhenTheFileCannotBeOpened) {
  TempDir dir;
  std::string destination = "untouched";
  // Unlike a missing key, a file that cannot be opened leaves the caller's string alone, so a
  // default placed there beforehand survives.
  EXPECT_FALSE(GetProfileValue(destination, "a", dir.File("missing")));
  EXPECT_FALSE(
      GetProfileValue(destination, "a", dir.path().string()));  // a directory reads as nothing
  EXPECT_EQ(destination, "untouched");
}

struct PutCase {
  const char* name;
  std::string before;
  std::string key;
  std::string value;
  // 1 when a line of the key was rewritten, otherwise 0. A 0 does not promise an untouched file: a
  // missing key still turns "a=1\n" into "a=1\r\n", while an unstorable value or a 19-byte key
  // changes nothing.
  int result;
  std::string after;  // the file's bytes afterwards
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PutCase& c, std::ostream* os) { *os << c.name; }

class PutProfileValueTest : public ::testing::TestWithParam<PutCase> {};

TEST_P(PutProfileValueTest, RewritesEveryLineOfTheKey) {
  const PutCase& c = GetParam();
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", c.before);
  EXPECT_EQ(PutProfileValue(c.key, c.value, path), c.result);
  // Compares the whole file, so damage to lines of other keys shows up too.
  EXPECT_EQ(TempDir::Read(path), c.after);
  EXPECT_FALSE(TemporaryLeft(dir));
}

// Lines ahead of byte 26 get CR LF; that byte and all behind it are copied as they stand, so
// "b=2\n" there keeps its bare line feed. When the byte sits inside the replaced value, only the
// part before it goes: "b=xy\x1az" becomes "b=new", CR LF, then "\x1az". A last line without a
// line end gains one only if it is itself replaced: with "a=1\nb=2", editing b ends it with CR LF,
// while editing a leaves "b=2" bare.
INSTANTIATE_TEST_SUITE_P(
    Lines, PutProfileValueTest,
    ::testing::Values(
        PutCase{"replaces", "a=1\nb=2\n", "b", "x", 1, "a=1\r\nb=x\r\n"},
        PutCase{"keepsCrLf", "a=1\r\nb=2\r\n", "a", "x", 1, "a=x\r\nb=2\r\n"},
        PutCase{"crOnlyGetsCrLf", "a=1\rb=2\rc=3\r", "b", "x", 1, "a=1\r\nb=x\r\nc=3\r\n"},
        PutCase{"mixedGetsCrLf", "a=1\rb=2\r\nc=3\n", "c", "x", 1, "a=1\r\nb=2\r\nc=x\r\n"},
        PutCase{"crRunBeforeLfIsOneEnd", "a=1\r\r\nb=2\r\n", "b", "x", 1, "a=1\r\nb=x\r\n"},
        PutCase{"crBeforeByte26", "a=1\r\x1a\rz", "a", "x", 1, "a=x\r\n\x1a\rz"},
        PutCase{"missingKeyNotAppended", "a=1\n", "c", "x", 0, "a=1\r\n"},
        PutCase{"user1NotUser10", "user10=a\nuser1=b\n", "user1", "x", 1,
                "user10=a\r\nuser1=x\r\n"},
        PutCase{"everyDuplicate", "a=1\nb=2\na=3\n", "a", "z", 1, "a=z\r\nb=2\r\na=z\r\n"},
        PutCase{"emptyValue", "a=1\n", "a", "", 1, "a=\r\n"},
        PutCase{"emptyLinesKept", "a=1\n\nb=2\n", "b", "x", 1, "a=1\r\n\r\nb=x\r\n"},
        PutCase{"lastLineWithoutFeed", "a=1\nb=2", "b", "x", 1, "a=1\r\nb=x\r\n"},
        PutCase{"otherLineWithoutFeed", "a=1\nb=2", "a", "x", 1, "a=x\r\nb=2"},
        PutCase{"runOnKey", "abc\nuser1=x\n", "user1", "y", 0, "abc\r\nuser1=x\r\n"},
        PutCase{"keyCutByEnd", "a=1\nuser1", "user1", "y", 0, "a=1\r\nuser1"},
        PutCase{"byte26AndAfterKept", "a=1\n\x1a junk\nb=2\n", "a", "z", 1,
                "a=z\r\n\x1a junk\nb=2\n"},
        PutCase{"byte26InAValueKept", "a=1\nb=xy\x1az\r\nuser1=bob\r\n", "b", "new", 1,
                "a=1\r\nb=new\r\n\x1az\r\nuser1=bob\r\n"},
        PutCase{"byte26InAnotherValueKept", "a=1\nb=xy\x1az\r\nuser1=bob\r\n", "a", "new", 1,
                "a=new\r\nb=xy\x1az\r\nuser1=bob\r\n"},
        PutCase{"byte26KeyBehindItNotWritten", "a=1\n\x1a\nb=2\n", "b", "3", 0,
                "a=1\r\n\x1a\nb=2\n"},
        PutCase{"longValuesCopied", "a=" + Bytes(5000) + "\nb=1\n", "b", "2", 1,
                "a=" + Bytes(5000) + "\r\nb=2\r\n"},
        PutCase{"key18", k18 + "=1\na=1\n", "a", "z", 1, k18 + "=1\r\na=z\r\n"},
        PutCase{"key19AfterTheKey", "a=1\n" + k19 + "=2\n", "a", "z", 0, "a=1\n" + k19 + "=2\n"},
        PutCase{"key19WithoutEquals", "a=1\n" + k19, "a", "z", 0, "a=1\n" + k19},
        PutCase{"nulEndsKey", "a\0b=1\n"s, "a", "z", 1, "a\0b=z\r\n"s},
        PutCase{"value4095", "a=1\n", "a", Bytes(4095), 1, "a=" + Bytes(4095) + "\r\n"},
        PutCase{"refusesValue4096", "a=1\n", "a", Bytes(4096), 0, "a=1\n"},
        PutCase{"refusesLineFeed", "a=1\n", "a", "x\ny=2", 0, "a=1\n"},
        PutCase{"refusesCarriageReturn", "a=1\n", "a", "x\r", 0, "a=1\n"},
        PutCase{"refusesByte26", "a=1\n", "a", "x\x1a", 0, "a=1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PutProfileValue, WhatIsWrittenReadsBack) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", "user1=\nlastfile=\nb=1\n");
  // Every pass overwrites the value of the pass before, growing from 4 to 79 to 4095 bytes, the
  // longest that can be stored.
  for (const std::string& value : {std::string("\x8e\x52\x93\x63"), Bytes(79), Bytes(4095)}) {
    ASSERT_EQ(PutProfileValue("lastfile", value, path), 1);
    std::string read;
    EXPECT_TRUE(GetProfileValue(read, "lastfile", path));
    EXPECT_EQ(read, value);
    // The line behind the rewritten one must still be found, whatever the length of the new value.
    EXPECT_TRUE(GetProfileValue(read, "b", path));
  }
}

// The reader and the writer agree on what follows a line too long to read:
// the keys after it read, and are written, as in any other profile.
TEST(PutProfileValue, KeysBehindAnOverLongLineStayReadable) {
  TempDir dir;
  const std::string path =
      dir.Write("ZANPEL.INI", "lastfile=" + Bytes(5000) + "\nlastuser=a\nuser1=a\n");
  ASSERT_EQ(PutProfileValues({{"lastuser", "b"}, {"user1", "b"}}, path).replaced,
            (std::vector<int>{1, 1}));
  std::string read;
  EXPECT_TRUE(GetProfileValue(read, "lastuser", path));
  EXPECT_EQ(read, "b");
  // The value is too long to be returned, yet the rewrite must carry all 5000 bytes over, as the
  // comparison below checks.
  EXPECT_FALSE(GetProfileValue(read, "lastfile", path));
  EXPECT_EQ(TempDir::Read(path), "lastfile=" + Bytes(5000) + "\r\nlastuser=b\r\nuser1=b\r\n");
}

// At the bound a profile is read and rewritten; one byte more and it is
// neither.
TEST(ProfileFile, AProfileAboveOneMebibyteIsNotRead) {
  struct Case {
    std::size_t size;
    bool read;
  } cases[] = {{kMaxProfileBytes, true}, {kMaxProfileBytes + 1, false}};
  for (const Case& c : cases) {
    TempDir dir;
    std::string bytes = "a=1\n";
    // Pads with empty lines, which the scan skips, so the two files differ only in size.
    bytes.resize(c.size, '\n');
    const std::string path = dir.Write("ZANPEL.INI", bytes);
    std::string value = "untouched";
    EXPECT_EQ(GetProfileValue(value, "a", path), c.read) << c.size;
    // Above the bound the destination stays as it was, as with a file that cannot be opened.
    EXPECT_EQ(value, c.read ? "1" : "untouched") << c.size;
    EXPECT_EQ(PutProfileValue("a", "2", path), c.read ? 1 : 0) << c.size;
    // Four bytes are enough: "a=2\r" shows the new value and the converted line end, "a=1\n" shows
    // that neither was written.
    EXPECT_EQ(TempDir::Read(path).substr(0, 4), c.read ? "a=2\r" : "a=1\n") << c.size;
    EXPECT_FALSE(TemporaryLeft(dir));
  }
}

// A save only rewrites an existing profile. The directory starts out empty, so the closing checks
// prove that neither the profile nor the temporary file was created.
TEST(PutProfileValue, FailsWithoutAFileAndCreatesNone) {
  TempDir dir;
  EXPECT_EQ(PutProfileValue("a", "1", dir.File("ZANPEL.INI")), 0);
  EXPECT_EQ(PutProfileValue("a", "1", ""), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("ZANPEL.INI")));
  EXPECT_FALSE(TemporaryLeft(dir));
}

}  // namespace
}  // namespace tamoro
