// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/best_times.h"

#include <gtest/gtest.h>

#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

using Places = std::array<std::uint32_t, kTopTimePlaces>;

// Copies one column of the rows from kTopTimeRow on, places 1 to 5 in order, so a whole ranking
// compares at once.
Places PlacesOf(const StatsTableCells& table, int column) {
  Places places;
  for (int p = 0; p < kTopTimePlaces; ++p) places[p] = table[kTopTimeRow + p][column];
  return places;
}

// A place of 0 is free, so 150 after a lone 100 takes place 2. A time equal to a ranked one goes
// below it: 120 lands at place 3 and pushes 180 out, while a second 180 ranks nowhere and returns
// 0.
TEST(RankTime, InsertsBelowEqualTimesAndDropsTheFifth) {
  struct Case {
    Places before;
    std::uint32_t time;
    int place;
    Places after;
  } cases[] = {
      {{100, 120, 140, 160, 180}, 120, 3, {100, 120, 120, 140, 160}},
      {{100, 120, 140, 160, 180}, 180, 0, {100, 120, 140, 160, 180}},
      {{100, 120, 140, 160, 180}, 99, 1, {99, 100, 120, 140, 160}},
      {{100, 120, 140, 160, 180}, 179, 5, {100, 120, 140, 160, 179}},
      {{100, 0, 0, 0, 0}, 150, 2, {100, 150, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, 0, 1, {0, 0, 0, 0, 0}},
      {{5, 5, 5, 5, 0}, 5, 5, {5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    StatsTableCells table{};
    for (int p = 0; p < kTopTimePlaces; ++p) table[kTopTimeRow + p][1] = c.before[p];
    EXPECT_EQ(RankTimeInColumn(table, 1, c.time), c.place) << c.time;
    EXPECT_EQ(PlacesOf(table, 1), c.after) << c.time;
    // The neighbouring columns belong to other courses and must stay zero.
    EXPECT_EQ(PlacesOf(table, 0), Places{});
    EXPECT_EQ(PlacesOf(table, 2), Places{});
  }
}

// Without a mark, and for the custom course, there is no statistics column, so the result is 0 and
// the table stays untouched.
TEST(RankTime, FollowsTheMarkedCourse) {
  FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  EXPECT_EQ(engine.RankTime(50), 0);
  engine.MarkCourse(Course::Custom);
  EXPECT_EQ(engine.RankTime(50), 0);
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
  engine.MarkCourse(Course::Qorin);
  EXPECT_EQ(engine.RankTime(50), 1);
  EXPECT_EQ(engine.Statistics().StatsTable[kTopTimeRow][2], 50u);
}

}  // namespace
}  // namespace tamoro::testing
