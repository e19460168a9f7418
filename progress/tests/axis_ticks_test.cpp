// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/axis_ticks.h"

#include <gtest/gtest.h>

#include "progress/local_time.h"

namespace tamoro {
namespace {

constexpr std::int32_t kJapan = 9 * 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kNow = 1797816313;  // 2026-12-21T10:25:13+09:00

TEST(NiceScale, RoundEndsAndSteps) {
  struct Case {
    double lowest, highest;
    int maxSteps;
    ValueScale scale;
  };
  for (const Case& c : {Case{3.2, 47.5, 5, {0, 50, 10}}, Case{80, 100, 5, {80, 100, 5}},
                        Case{0.05, 0.37, 4, {0, 0.4, 0.1}}, Case{12, 12, 5, {12, 13, 0.2}},
                        Case{0, 0, 5, {0, 1, 0.2}}}) {
    ValueScale scale = NiceScale(c.lowest, c.highest, c.maxSteps);
    EXPECT_DOUBLE_EQ(scale.low, c.scale.low) << c.lowest << ".." << c.highest;
    EXPECT_DOUBLE_EQ(scale.high, c.scale.high) << c.lowest << ".." << c.highest;
    EXPECT_DOUBLE_EQ(scale.step, c.scale.step) << c.lowest << ".." << c.highest;
    EXPECT_LE((scale.high - scale.low) / scale.step, c.maxSteps + 1e-9);
  }
}

TEST(ValueTicks, LabelsWithoutATrailingZero) {
  std::vector<std::string> labels;
  for (const ValueTick& tick : ValueTicks({0, 1, 0.5})) labels.push_back(tick.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "0.5", "1"}));
}

// Every mark stands at a local midnight (and, for months and years, on the
// first of a month) within the range, and there are no more than asked.
TEST(DateTicks, CalendarMarksOfEachRange) {
  struct Case {
    std::int64_t span;
    const char* firstLabel;
  };
  for (const Case& c : {Case{7 * kDay, "12/15"}, Case{30 * kDay, "11/22"},
                        Case{365 * kDay, "2026/1"}, Case{10 * 365 * kDay, "2018"}}) {
    std::int64_t from = kNow - c.span;
    auto ticks = DateTicks(from, kNow, kJapan, 8);
    ASSERT_FALSE(ticks.empty()) << c.span;
    EXPECT_LE(ticks.size(), 8u) << c.span;
    EXPECT_EQ(ticks.front().label, c.firstLabel) << c.span;
    for (const TimeTick& tick : ticks) {
      EXPECT_GE(tick.time, from);
      EXPECT_LE(tick.time, kNow);
      EXPECT_EQ(StartOfLocalDay(tick.time, kJapan), tick.time) << tick.label;
      if (c.span > 60 * kDay) {
        EXPECT_EQ(LocalCivilTime(tick.time, kJapan).day, 1) << tick.label;
      }
    }
  }
}

// A range of less than two days, such as a first day of practice under
// "everything", is marked by the local clock, with the date at midnight.
TEST(DateTicks, ClockMarksOfAShortRange) {
  struct Case {
    std::int64_t span;
    std::vector<std::string> labels;
  };
  for (const Case& c : {Case{25 * 60, {"10:05", "10:10", "10:15", "10:20", "10:25"}},
                        Case{6 * 3600, {"5:00", "6:00", "7:00", "8:00", "9:00", "10:00"}},
                        Case{30 * 3600, {"6:00", "12:00", "18:00", "12/21", "6:00"}}}) {
    std::vector<std::string> labels;
    for (const TimeTick& tick : DateTicks(kNow - c.span, kNow, kJapan, 8)) {
      EXPECT_GE(tick.time, kNow - c.span) << tick.label;
      EXPECT_LE(tick.time, kNow) << tick.label;
      labels.push_back(tick.label);
    }
    EXPECT_EQ(labels, c.labels) << c.span;
  }
}

}  // namespace
}  // namespace tamoro
