// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/course_series.h"

#include <gtest/gtest.h>

namespace tamoro {
namespace {

// Checks how finished challenges turn into single figures and into per-course series with a
// rolling average. Challenge builds a record from a few values, and the tests hand such records to
// MeasureOf one at a time or to SeriesByCourse as a list. Ticks are tenths of a second, so 453
// ticks must read as 45.3 s.
ProgressChallenge Challenge(std::int64_t time, const std::string& course, std::uint32_t ticks,
                            std::int32_t target = 40, std::uint32_t wrong = 0) {
  ProgressChallenge c;
  c.finishedUtc = time;
  c.course = course;
  c.ticks = ticks;
  c.targetCount = target;
  c.wrongKeys = wrong;
  // Hits equal the target, so a row's expected accuracy is target / (target + wrong). The cast
  // needs a target of zero or more; a negative one would wrap to a huge count.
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
  EXPECT_DOUBLE_EQ(MeasureOf(Challenge(0, "Vexla", c.ticks, c.target, c.wrong), c.measure),
                   c.expected);
}

// The last row has no keystrokes at all: 0 of 0 must give 100, not a division by zero.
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

TEST(SeriesByCourse, OneSeriesPerCourseInOrderOfFirstAppearance) {
  // Vexla stands between the two Lidra entries, so grouping has to go by name, not by neighbouring
  // entries.
  std::vector<ProgressChallenge> challenges = {
      Challenge(1, "Lidra", 100), Challenge(2, "Vexla", 200), Challenge(3, "Lidra", 300)};
  auto series = SeriesByCourse(challenges, Measure::Seconds);
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].course, "Lidra");
  ASSERT_EQ(series[0].points.size(), 2u);
  EXPECT_EQ(series[0].points[1].time, 3);
  EXPECT_DOUBLE_EQ(series[0].points[1].value, 30);
  EXPECT_DOUBLE_EQ(series[0].points[1].rolling, 20);  // (10 + 30) / 2
  EXPECT_EQ(series[1].course, "Vexla");
  // Vexla's average starts afresh; carrying over Lidra's first 10 s would give 15.
  EXPECT_DOUBLE_EQ(series[1].points[0].rolling, 20);
}

// Twelve challenges of one course, 1 s to 12 s, with another course's in
// between: each rolling average is that of the course's own last ten.
TEST(SeriesByCourse, RollingAverageOfTheLastTenOfTheCourse) {
  std::vector<ProgressChallenge> challenges;
  for (int i = 1; i <= 12; ++i) {
    challenges.push_back(Challenge(2 * i, "Qorin", 10 * i));
    // 999 s each, so a single one leaking into Qorin's window would push its average far off.
    challenges.push_back(Challenge(2 * i + 1, "other", 9990));
  }
  auto series = SeriesByCourse(challenges, Measure::Seconds);
  ASSERT_EQ(series[0].course, "Qorin");
  const auto& points = series[0].points;
  ASSERT_EQ(points.size(), 12u);
  struct Row {
    std::size_t index;
    double rolling;
  };
  // Index 9 is the first full window, (1 + ... + 10) / 10 = 5.5. Index 10 drops the 1 and averages
  // 2 to 11, giving 6.5.
  for (Row row : {Row{0, 1}, Row{1, 1.5}, Row{8, 5}, Row{9, 5.5}, Row{10, 6.5}, Row{11, 7.5}})
    EXPECT_DOUBLE_EQ(points[row.index].rolling, row.rolling) << "point " << row.index;
}

}  // namespace
}  // namespace tamoro
