// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/column_series.h"

#include <gtest/gtest.h>

namespace tamoro {
namespace {

ProgressChallenge Challenge(std::int64_t time, const std::string& course, std::uint32_t ticks,
                            std::int32_t target = 40, std::uint32_t wrong = 0) {
  ProgressChallenge c;
  c.finishedUtc = time;
  c.course = course;
  c.ticks = ticks;
  c.targetCount = target;
  c.wrongKeys = wrong;
  c.hits = std::uint32_t(target);
  return c;
}

struct MeasureCase {
  std::uint32_t ticks;
  std::int32_t target;
  std::uint32_t wrong;
  Measure measure;
  double expected;
};

class MeasureTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureTest, OfOneChallenge) {
  const MeasureCase& c = GetParam();
  EXPECT_DOUBLE_EQ(
      MeasureOf(FiguresOf(Challenge(0, "Vexla", c.ticks, c.target, c.wrong)), c.measure),
      c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MeasureTest,
                         ::testing::Values(MeasureCase{453, 40, 0, Measure::Seconds, 45.3},
                                           MeasureCase{0, 40, 0, Measure::Seconds, 0},
                                           // 40 characters in 20 s are 120 a minute.
                                           MeasureCase{200, 40, 0, Measure::CharactersPerMinute,
                                                       120},
                                           // Over within the first tick: counted as one tick.
                                           MeasureCase{0, 1, 0, Measure::CharactersPerMinute, 600},
                                           MeasureCase{1, 1, 0, Measure::CharactersPerMinute, 600},
                                           // 40 hits and 10 wrong keys: 40 of 50 keystrokes.
                                           MeasureCase{300, 40, 10, Measure::Accuracy, 80},
                                           MeasureCase{300, 40, 0, Measure::Accuracy, 100},
                                           MeasureCase{300, 0, 0, Measure::Accuracy, 100}));

// One column per second of a 100-second axis.
ColumnSeries Added(const std::vector<ProgressChallenge>& challenges) {
  ColumnSeries series({0, 100, 101, 0});
  for (const ProgressChallenge& challenge : challenges) series.Add(challenge);
  return series;
}

TEST(ColumnSeries, OneSeriesPerCourseInOrderOfFirstAppearance) {
  const ColumnSeries series =
      Added({Challenge(1, "Lidra", 100), Challenge(2, "Vexla", 200), Challenge(3, "Lidra", 300)});
  const auto& times = series.Of(Measure::Seconds);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times[0].course, "Lidra");
  ASSERT_EQ(times[0].columns.size(), 2u);
  EXPECT_EQ(times[0].columns[1].column, 3);
  EXPECT_DOUBLE_EQ(times[0].columns[1].spread.last, 30);
  EXPECT_DOUBLE_EQ(times[0].columns[1].spread.rolling, 20);  // (10 + 30) / 2
  EXPECT_EQ(times[1].course, "Vexla");
  EXPECT_DOUBLE_EQ(times[1].columns[0].spread.rolling, 20);
  EXPECT_EQ(series.Count(), 3u);
}

// Twelve challenges of one course, 1 s to 12 s, with another course's in
// between: each rolling average is that of the course's own last ten.
TEST(ColumnSeries, RollingAverageOfTheLastTenOfTheCourse) {
  std::vector<ProgressChallenge> challenges;
  for (int i = 1; i <= 12; ++i) {
    challenges.push_back(Challenge(2 * i, "Qorin", 10 * i));
    challenges.push_back(Challenge(2 * i + 1, "other", 9990));
  }
  const ColumnSeries series = Added(challenges);
  ASSERT_EQ(series.Of(Measure::Seconds)[0].course, "Qorin");
  const auto& columns = series.Of(Measure::Seconds)[0].columns;
  ASSERT_EQ(columns.size(), 12u);
  struct Row {
    std::size_t index;
    double rolling;
  };
  for (Row row : {Row{0, 1}, Row{1, 1.5}, Row{8, 5}, Row{9, 5.5}, Row{10, 6.5}, Row{11, 7.5}})
    EXPECT_DOUBLE_EQ(columns[row.index].spread.rolling, row.rolling) << "point " << row.index;
}

// Challenges in one column are drawn as one: their count, lowest and
// highest, first and last, and the rolling average at the last.
TEST(ColumnSeries, AColumnHoldsTheSpreadOfItsChallenges) {
  ColumnSeries series({0, 1000, 11, 0});
  for (std::uint32_t ticks : {300u, 100u, 200u}) series.Add(Challenge(50, "Vexla", ticks));
  series.Add(Challenge(950, "Vexla", 400));
  const auto& columns = series.Of(Measure::Seconds)[0].columns;
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0], (ChartColumn{0, 3, 50, 50, {10, 30, 30, 20, 20}}));
  EXPECT_EQ(columns[1].column, 9);
  EXPECT_DOUBLE_EQ(columns[1].spread.rolling, 25);
}

// Columns of a day or more take a challenge by its own local day: a
// challenge at 23:30 in Japan and one at 00:30 the next morning fall on
// two days, though 30 minutes apart in UTC and an hour apart on the clock.
TEST(ColumnLayout, ColumnsOfADayOrMoreGoByTheLocalDay) {
  constexpr std::int64_t kDay = 86400;
  constexpr std::int32_t kJapan = 9 * 3600;
  const ColumnLayout layout{0, 100 * kDay, 101, kJapan};
  ASSERT_TRUE(layout.ByDay());
  EXPECT_FALSE((ColumnLayout{0, 100 * kDay, 102, kJapan}).ByDay());
  const std::int64_t lateEvening = 10 * kDay + 23 * 3600 + 1800 - kJapan;
  EXPECT_EQ(layout.ColumnOfDay(LocalDayOf(lateEvening, kJapan)), 10);
  EXPECT_EQ(layout.ColumnOfDay(LocalDayOf(lateEvening + 3600, kJapan)), 11);
  EXPECT_EQ(layout.ColumnOfDay(-5), 0);
  EXPECT_EQ(layout.ColumnOfDay(500), 100);
}

TEST(ColumnLayout, RescaledColumnsJoinWhereTheyShareAPixel) {
  const ColumnLayout layout{0, 100, 101, 0};
  const std::vector<ChartColumn> columns = {{0, 1, 0, 0, {5, 5, 5, 5, 5}},
                                            {1, 2, 1, 1, {3, 4, 3, 4, 4}},
                                            {100, 1, 100, 100, {9, 9, 9, 9, 7}}};
  EXPECT_EQ(Rescaled(columns, layout, 51),
            (std::vector<ChartColumn>{{0, 3, 0, 1, {3, 5, 5, 4, 4}},
                                      {50, 1, 100, 100, {9, 9, 9, 9, 7}}}));
  EXPECT_EQ(Rescaled(columns, layout, 101), columns);
}

}  // namespace
}  // namespace tamoro
