// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/records_reading.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/cp932.h"
#include "engine/spoken_code.h"

namespace tamoro {
namespace {

// Checks the records as lines of text to be read aloud: a caption, then a line per course or per
// mistyped character. Each case fills a zeroed table, asks RecordsLines for one view and compares
// the lines after turning them from CP932 into UTF-8. The last tests look at the caption and at
// the spoken names of single characters, which the mistype lines use.
void SetCounts(StatsTableCells& table, std::uint8_t code, std::uint32_t hits,
               std::uint32_t misses) {
  table[CharRow(code)][kHitColumn] = hits;
  table[CharRow(code)][kMissColumn] = misses;
}

// The engine's texts are CP932 and the literals here are UTF-8, so the lines are converted before
// they are compared.
std::vector<std::string> Utf8(const std::vector<std::string>& cp932) {
  std::vector<std::string> lines;
  for (const std::string& line : cp932) lines.push_back(Utf8FromCp932(line));
  return lines;
}

struct ReadingCase {
  const char* what;
  // Gets a table of zeros and sets just the cells its case needs.
  std::function<void(StatsTableCells&)> fill;
  std::int16_t view;
  std::vector<std::string> lines;  // UTF-8
};

TEST(RecordsLines, ReadTheFiguresTheWindowShows) {
  const ReadingCase cases[] = {
      {"an empty table, best times",
       [](StatsTableCells&) {},
       kBestTimeView,
       {"taroさんのベストタイム", "Vexlaコース: 記録なし", "Lidraコース: 記録なし",
        "Qorinコース: 記録なし"}},
      {"three places and the average of the first course, one place of the third",
       [](StatsTableCells& t) {
         // Times are in tenths of a second: 453 reads as 45.3 and 600 as 60, without a trailing
         // zero.
         t[kTopTimeRow][0] = 453;
         t[kTopTimeRow + 1][0] = 600;
         t[kTopTimeRow + 2][0] = 987;
         t[kAverageRow][0] = 680;
         // Row offset 4 is fifth place. It is read with its own number although places 1 to 4 are
         // empty.
         t[kTopTimeRow + 4][2] = 5;
       },
       kBestTimeView,
       {"taroさんのベストタイム", "Vexlaコース: 1位 45.3秒、2位 60秒、3位 98.7秒、平均 68秒",
        "Lidraコース: 記録なし", "Qorinコース: 5位 0.5秒"}},
      {"an empty table, mistype rates",
       [](StatsTableCells&) {},
       kMissRateView,
       {"taroさんのミスタイプ率", "ミスタイプした文字はありません。"}},
      {"kana as speech says them, highest rate first, equal rates in row order",
       [](StatsTableCells& t) {
         // One miss in 2 + 1 keys is 33.3%. The entry for 0xDE has the same rate and comes later
         // because its row does.
         SetCounts(t, 0xAF, 2, 1);  // ｯ
         SetCounts(t, 'a', 1, 1);
         SetCounts(t, 0xDE, 2, 1);  // ﾞ
         SetCounts(t, 0xB1, 3, 0);  // ｱ, never missed
         SetCounts(t, 'b', 0, 5);   // never hit
       },
       kMissRateView,
       {"taroさんのミスタイプ率", "1. a 50%", "2. 小さいｯ 33.3%", "3. 濁点 33.3%"}},
      {"before set-up", [](StatsTableCells& t) { t[kTopTimeRow][0] = 453; }, 0, {}},
  };
  for (const ReadingCase& c : cases) {
    StatsTableCells table{};
    c.fill(table);
    EXPECT_EQ(Utf8(RecordsLines(table, "taro", c.view)), c.lines) << c.what;
  }
}

TEST(RecordsLines, ListTwentyCharactersAtMost) {
  StatsTableCells table{};
  // The rate is 1 / (101 - i), so it rises with the letter. Y gives 1 / 77 = 1.3% and leads; F
  // gives 1 / 96 = 1.04% and is the twentieth, so A to E drop out.
  for (int i = 0; i < 25; ++i) SetCounts(table, static_cast<std::uint8_t>('A' + i), 100 - i, 1);
  const std::vector<std::string> lines = RecordsLines(table, "taro", kMissRateView);
  ASSERT_EQ(lines.size(), 21u);  // the caption and 20 characters
  EXPECT_EQ(lines[1], "1. Y 1.3%");
  EXPECT_EQ(lines[20], "20. F 1.04%");
}

TEST(RecordsCaption, NamesTheUserAndTheView) {
  EXPECT_EQ(Utf8FromCp932(RecordsCaption(Sjis("花子"), kBestTimeView)), "花子さんのベストタイム");
  EXPECT_EQ(Utf8FromCp932(RecordsCaption("", kMissRateView)), "さんのミスタイプ率");
  // View 0 is the state before set-up and has no caption, just as it has no lines.
  EXPECT_EQ(RecordsCaption("taro", 0), "");
}

TEST(SpokenCode, NamesWhatSpeechWouldLeaveUnsaid) {
  const std::pair<std::uint8_t, const char*> cases[] = {
      {' ', "スペース"}, {0xDE, "濁点"}, {0xDF, "半濁点"}, {0xA7, "小さいｧ"}, {0xAF, "小さいｯ"},
      {0xA6, "ｦ"},       {0xB0, "ｰ"},    {0xB1, "ｱ"},      {'a', "a"},        {';', ";"},
  };
  // The plus turns the byte into an int, so a failure prints its number and not a raw character.
  for (const auto& [code, spoken] : cases)
    EXPECT_EQ(Utf8FromCp932(SpokenCode(code)), spoken) << +code;
}

}  // namespace
}  // namespace tamoro
