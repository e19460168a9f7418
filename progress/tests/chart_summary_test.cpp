// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/chart_summary.h"
#include "progress/decimal_text.h"

#include <gtest/gtest.h>

namespace tamoro {
namespace {

// Checks the Japanese sentences that describe a progress chart in words. Challenges built by one
// helper are fed through a ColumnSeries, and the series of one measure goes with its chart row to
// ChartSummary, whose text is compared with a literal. The sentences on far values and lesson
// steps take hand-made columns and steps instead, and the number format they print is pinned on
// its own.
constexpr std::int32_t kJapan = 9 * 3600;
constexpr std::int64_t kFirstOfDecember = 1796050800;  // 2026-12-01 00:00 in Japan
constexpr std::int64_t kDay = 86400;

// Ticks are tenths of a second, so 453 reads as 45.3 seconds. Hits stay at 40, which makes speed
// depend on ticks alone (300 ticks give 80 characters a minute) and accuracy on `wrong` alone (10
// wrong keys give 40 of 50, or 80%).
ProgressChallenge Challenge(int day, const std::string& course, std::uint32_t ticks,
                            std::uint32_t wrong = 0) {
  ProgressChallenge c;
  // One hour past local midnight, so day 0 is still 1 December in Japan.
  c.finishedUtc = kFirstOfDecember + day * kDay + 3600;
  c.utcOffset = kJapan;
  c.course = course;
  c.ticks = ticks;
  c.targetCount = 40;
  c.wrongKeys = wrong;
  c.hits = 40;
  return c;
}

const ChartRow& RowOf(Measure measure) {
  for (const ChartRow& row : ChartRows())
    if (row.measure == measure) return row;
  return ChartRows().front();
}

// The summary of the challenges on a chart of one column per hour from
// `from` to `to`.
std::string SummaryOf(const std::vector<ProgressChallenge>& challenges, Measure measure,
                      std::int64_t from, std::int64_t to) {
  // The extra column gives both ends of the range one of their own: 20 days and 2 hours make 483.
  ColumnSeries series({from, to, int((to - from) / 3600) + 1, kJapan});
  // Challenges must be listed oldest first, since each rolling average is taken over those added
  // before it.
  for (const ProgressChallenge& challenge : challenges) series.Add(challenge);
  return ChartSummary(series.Of(measure), RowOf(measure), from, to, kJapan);
}

struct SummaryCase {
  const char* what;
  std::vector<ProgressChallenge> challenges;
  Measure measure;
  std::string summary;
};

// The trend compares the first rolling average with the last, not the raw values: 60, 50 and 40
// seconds average 60, 55 and 50, hence "60 to 50". Whether a rise is good depends on the measure:
// it is worse for seconds, better for speed and accuracy.
TEST(ChartSummary, SaysRangeCountLatestBestAndTrend) {
  const std::string range = "2026年12月1日から2026年12月21日までに";
  const SummaryCase cases[] = {
      {"times falling",
       {Challenge(0, "Vexla", 600), Challenge(4, "Vexla", 500), Challenge(19, "Vexla", 400)},
       Measure::Seconds,
       range + "3回のチャレンジ、最新はVexlaの40秒、最高はVexlaの40秒。"
               "移動平均はVexlaで60秒から50秒に下がり、良くなっています。"},
      {"times rising, the best not the latest",
       {Challenge(0, "Vexla", 453), Challenge(1, "Vexla", 600)},
       Measure::Seconds,
       range + "2回のチャレンジ、最新はVexlaの60秒、最高はVexlaの45.3秒。"
               "移動平均はVexlaで45.3秒から52.6秒に上がり、悪くなっています。"},
      {"two courses, one of a single challenge",
       {Challenge(0, "Vexla", 600), Challenge(1, "Vexla", 480), Challenge(2, "Lidra", 300)},
       Measure::CharactersPerMinute,
       range + "3回のチャレンジ、最新はLidraの80文字/分、最高はLidraの80文字/分。"
               "移動平均はVexlaで40文字/分から45文字/分に上がり、良くなっています、"
               "Lidraで80文字/分（1回だけ）。"},
      {"accuracy rising",
       {Challenge(0, "Qorin", 300, 10), Challenge(3, "Qorin", 300)},
       Measure::Accuracy,
       range + "2回のチャレンジ、最新はQorinの100%、最高はQorinの100%。"
               "移動平均はQorinで80%から90%に上がり、良くなっています。"},
      {"no change, the earlier of equal bests",
       {Challenge(0, "Lidra", 500), Challenge(5, "custom", 500)},
       Measure::Seconds,
       range + "2回のチャレンジ、最新はcustomの50秒、最高はLidraの50秒。"
               "移動平均はLidraで50秒（1回だけ）、customで50秒（1回だけ）。"},
      {"no challenge", {}, Measure::Seconds, ""},
  };
  for (const SummaryCase& c : cases) {
    EXPECT_EQ(
        SummaryOf(c.challenges, c.measure, kFirstOfDecember, kFirstOfDecember + 20 * kDay + 7200),
        c.summary)
        << c.what;
  }
}

TEST(ChartSummary, SaysWhenTheAverageStaysTheSame) {
  const std::vector<ProgressChallenge> challenges = {Challenge(0, "Vexla", 500),
                                                     Challenge(1, "Vexla", 500)};
  // The second challenge ends at 01:00 on 2 December, an hour after `to`, yet is counted:
  // SummaryOf adds whatever it is given.
  const std::string summary =
      SummaryOf(challenges, Measure::Seconds, kFirstOfDecember, kFirstOfDecember + kDay);
  EXPECT_NE(summary.find("移動平均はVexlaで50秒のまま変わっていません。"), std::string::npos)
      << summary;
  EXPECT_EQ(summary.find("2026年12月1日から2026年12月2日までに2回"), 0u) << summary;
}

TEST(ChartSummary, NamesADayOnceWhenTheRangeIsOne) {
  const std::vector<ProgressChallenge> challenges = {Challenge(0, "Vexla", 8)};
  EXPECT_EQ(
      SummaryOf(challenges, Measure::Seconds, kFirstOfDecember + 3600, kFirstOfDecember + 7200),
      "2026年12月1日に1回のチャレンジ、最新はVexlaの0.8秒、最高はVexlaの0.8秒。"
      "移動平均はVexlaで0.8秒（1回だけ）。");
}

// 52.65 has no exact double and is stored slightly below, so it rounds down to 52.6. A small
// negative must lose its sign too, giving "0" and not "-0".
TEST(OneDecimalText, RoundsToATenthAndDropsAZeroTenth) {
  const std::pair<double, const char*> cases[] = {
      {45.3, "45.3"}, {60.0, "60"}, {0.04, "0"}, {-0.04, "0"}, {52.65, "52.6"}, {1234.56, "1234.6"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(OneDecimalText(value), text) << value;
}

// The marks the chart draws besides its series, in a sentence each.
TEST(ChartSummary, TellsTheFarValuesAtTheEdges) {
  auto column = [](int at, double low, double high) {
    ChartColumn c;
    c.column = at;
    c.count = 1;
    c.spread.low = low;
    c.spread.high = high;
    return c;
  };
  const ChartRow& seconds = RowOf(Measure::Seconds);
  const struct {
    const char* what;
    std::vector<std::vector<ChartColumn>> pixels;
    std::string summary;
  } cases[] = {
      {"none beyond", {{column(0, 30, 40), column(1, 20, 60)}}, ""},
      {"at the scale's ends, not beyond", {{column(0, 20, 60)}}, ""},
      {"two above in two courses, the farthest told",
       {{column(0, 30, 123.4)}, {column(1, 25, 40), column(2, 30, 80)}},
       "目盛りの外の値を上の端に2つ（最大123.4秒）の印で示しています。"},
      {"above and below",
       {{column(0, 5, 70), column(3, 12.5, 30)}},
       "目盛りの外の値を上の端に1つ（最大70秒）、下の端に2つ（最小5秒）の印で示しています。"},
  };
  // The scale runs from 20 to 60. A column can count at both edges: 5 to 70 adds one mark above
  // and one below.
  for (const auto& c : cases)
    EXPECT_EQ(FarValuesSummary(c.pixels, 20, 60, seconds), c.summary) << c.what;
}

// Both ends of the range are inclusive: 200 to 300 holds two steps, 201 to 299 none, and then the
// sentence is empty.
TEST(ChartSummary, CountsTheLessonStepsInTheRange) {
  const CourseSteps steps{"レッスン", {{100, "a"}, {200, "b"}, {300, "c"}, {400, "d"}}};
  const struct {
    std::int64_t from, to;
    std::string summary;
  } cases[] = {
      {0, 1000, "レッスンでキーが増えた4回を点線で示しています。"},
      {200, 300, "レッスンでキーが増えた2回を点線で示しています。"},
      {201, 299, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StepsSummary(steps, c.from, c.to), c.summary) << c.from;
  EXPECT_EQ(StepsSummary({"レッスン", {}}, 0, 1000), "");
}

}  // namespace
}  // namespace tamoro
