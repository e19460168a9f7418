// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/records_texts.h"

#include <gtest/gtest.h>

#include "base/cp932.h"

namespace tamoro {
namespace {

// Checks the texts the records are shown with: numbers cut to a few significant digits, the best
// times per course, and the list of mistype rates. The two builders take a whole table, and their
// results are turned into text by the same rounding, so the first test settles the number style
// the later ones expect. The list tests cover which rows enter, in what order, and where the list
// ends.
struct SignificantCase {
  double value;
  int digits;
  const char* text;
};

// Trailing zeros go, and the exponent form starts when the power of ten is below -4 or reaches the
// digit count: with 4 digits 1234.4 gives "1234" but 12345.6 gives "1.235e+04".
TEST(SignificantText, FollowsThePercentGStyle) {
  const SignificantCase cases[] = {
      {45.3, 4, "45.3"},   {60.0, 4, "60"},           {0.5, 4, "0.5"},        {98.7, 4, "98.7"},
      {1234.4, 4, "1234"}, {12345.6, 4, "1.235e+04"}, {0.0001, 4, "0.0001"},  {0.00001, 4, "1e-05"},
      {100.0, 3, "100"},   {33.333333, 3, "33.3"},    {66.666666, 3, "66.7"}, {1000.0, 3, "1e+03"},
  };
  for (const auto& c : cases) EXPECT_EQ(SignificantText(c.value, c.digits), c.text) << c.value;
}

TEST(BuildBestTimeTexts, ShowsTenthsAsSecondsAndZeroAsNothing) {
  StatsTableCells table{};
  table[kTopTimeRow][0] = 453;
  table[kTopTimeRow + 1][0] = 600;
  table[kTopTimeRow + 2][0] = 987;
  table[kAverageRow][0] = 5;
  // The largest cell value: 4294967295 tenths are 429496729.5 seconds, which four digits turn into
  // 4.295e+08.
  table[kTopTimeRow + 4][2] = 4294967295u;
  // Indexed by course, then by position: 0 to 4 are the places and 5 is the average.
  BestTimeTexts texts = BuildBestTimeTexts(table);
  EXPECT_EQ(texts[0][0], Sjis("45.3秒"));
  EXPECT_EQ(texts[0][1], Sjis("60秒"));
  EXPECT_EQ(texts[0][2], Sjis("98.7秒"));
  EXPECT_EQ(texts[0][3], "");  // places 4 and 5 unfilled, the average still shown
  EXPECT_EQ(texts[0][4], "");
  EXPECT_EQ(texts[0][5], Sjis("0.5秒"));
  EXPECT_EQ(texts[2][4], Sjis("4.295e+08秒"));
  for (const auto& position : texts[1]) EXPECT_EQ(position, "");
}

// Takes a row and not a character code, so a test can also fill kOtherRow.
void SetRow(StatsTableCells& table, int row, std::uint32_t hits, std::uint32_t misses) {
  table[row][kHitColumn] = hits;
  table[row][kMissColumn] = misses;
}

std::vector<std::string> TextsOf(const StatsTableCells& table) {
  std::vector<std::string> texts;
  for (const MissRateEntry& entry : BuildMissRateList(table)) texts.push_back(MissRateText(entry));
  return texts;
}

TEST(BuildMissRateList, ListsRatesHighestFirstAndSkipsRowsWithoutHitsOrMisses) {
  StatsTableCells table{};
  SetRow(table, CharRow('a'), 2, 1);   // 33.3%
  SetRow(table, CharRow('b'), 1, 1);   // 50%
  SetRow(table, CharRow('c'), 0, 5);   // no hits: never listed
  SetRow(table, CharRow('d'), 3, 0);   // no misses: never listed
  // The rate is misses / (hits + misses), here 3 / 4.
  SetRow(table, CharRow(0xB1), 1, 3);  // half-width katakana A, 75%
  SetRow(table, kOtherRow, 1, 9);      // every other key: never listed
  std::vector<std::string> expected = {Sjis("ｱ･･･75%"), Sjis("b･･･50%"), Sjis("a･･･33.3%")};
  EXPECT_EQ(TextsOf(table), expected);
}

TEST(BuildMissRateList, KeepsRowOrderForEqualRates) {
  StatsTableCells table{};
  // Filled from the last row to the first, so the order of the list can only come from the rows.
  // All three rates are 50%.
  SetRow(table, CharRow(0xA1), 1, 1);  // the first half-width code
  SetRow(table, CharRow('z'), 2, 2);
  SetRow(table, CharRow('!'), 3, 3);
  std::vector<MissRateEntry> list = BuildMissRateList(table);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].code, '!');
  EXPECT_EQ(list[1].code, 'z');
  EXPECT_EQ(list[2].code, 0xA1);
}

TEST(BuildMissRateList, KeepsTheTwentyHighestOfMore) {
  StatsTableCells table{};
  // 25 characters whose rates rise with their row: rows 0..24, rate (k + 1) / (k + 2).
  for (int row = 0; row < 25; ++row) SetRow(table, row, 1, static_cast<std::uint32_t>(row + 1));
  std::vector<MissRateEntry> list = BuildMissRateList(table);
  ASSERT_EQ(list.size(), 20u);
  // Rows 0 to 93 hold the codes from 33 up, so code = row + 33. Row 24 has the highest rate, 25 /
  // 26, and row 5 with 6 / 7 is the twentieth.
  EXPECT_EQ(list.front().code, 24 + 33);
  EXPECT_EQ(list.back().code, 5 + 33);

  // A 21st rate equal to the last one listed does not enter.
  StatsTableCells equal{};
  for (int row = 0; row < 21; ++row) SetRow(equal, row, 1, 1);
  list = BuildMissRateList(equal);
  ASSERT_EQ(list.size(), 20u);
  // With equal rates the earlier rows stay: 0 to 19 are listed and row 20 is left out.
  EXPECT_EQ(list.back().code, 19 + 33);
}

TEST(BuildMissRateList, CountsNearTheLimitDoNotWrapTheSum) {
  StatsTableCells table{};
  // In 32 bits 1 + 4294967295 is 0, which would ruin the division. The true rate is just under 100
  // and shows as 100% after rounding.
  SetRow(table, 0, 1, 4294967295u);
  std::vector<MissRateEntry> list = BuildMissRateList(table);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_LE(list[0].rate, 100.0);
  EXPECT_EQ(MissRateText(list[0]), Sjis("!･･･100%"));
}

}  // namespace
}  // namespace tamoro
