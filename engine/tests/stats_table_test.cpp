// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

using StatsTest = EngineTest;

// Checks how key presses and finished times are counted in the statistics table. A character code
// picks a row, CountKey adds a hit or a miss there and, on a hit, the ticks since the previous
// hit; UpdateAverage keeps a running mean and its count per column. The tests set the tick
// counters or cells by hand first, since both methods build on the values already in the state.
TEST(StatsRows, CharacterCodesMapToTheirRows) {
  // Codes 33 to 126 take rows 0 to 93 and codes 161 to 223 take rows 94 to 156. Everything else,
  // the space included, shares row 157. The pairs sit on both sides of each border.
  const int cases[][2] = {{33, 0},    {126, 93},  {161, 94},  {223, 156}, {32, 157},
                          {127, 157}, {160, 157}, {224, 157}, {0, 157},   {255, 157}};
  for (const auto& [code, row] : cases) {
    EXPECT_EQ(CharRow(static_cast<std::uint8_t>(code)), row) << code;
  }
  // Going from a row to its code and back must end in the same row.
  for (int row = 0; row < kCharRows; ++row) EXPECT_EQ(CharRow(CharRowCode(row)), row);
}

TEST_F(StatsTest, MissCountsOnlyAgainstTheExpectedCharacter) {
  testing::Arrange(engine, [&](PracticeState& s) {
    s.challenge.Ticks = 9;
    s.challenge.LastHitTick = 4;
  });
  // The second argument is 0 for a miss and 1 for a hit. 'a' is code 97, so its row is 97 - 33 =
  // 64.
  engine.CountKey('a', 0);
  EXPECT_EQ(engine.Statistics().StatsTable[64], (std::array<std::uint32_t, 3>{0, 1, 0}));
  // A miss leaves the last hit's tick alone, so the time lost on it goes to the next hit.
  EXPECT_EQ(engine.Challenge().LastHitTick, 4u);
}

TEST_F(StatsTest, HitsAddTheTicksSinceThePreviousHit) {
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.Ticks = 7; });
  engine.CountKey('a', 1);
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.Ticks = 10; });
  engine.CountKey('b', 0);
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.Ticks = 12; });
  // Hits came at ticks 7 and 12, so 'b' gets 12 - 7 = 5; the miss at tick 10 in between does not
  // shorten that.
  engine.CountKey('b', 1);
  EXPECT_EQ(engine.Statistics().StatsTable[64], (std::array<std::uint32_t, 3>{1, 0, 7}));
  EXPECT_EQ(engine.Statistics().StatsTable[65], (std::array<std::uint32_t, 3>{1, 1, 5}));
  EXPECT_EQ(engine.Challenge().LastHitTick, 12u);
}

TEST_F(StatsTest, CellsWrapModulo32Bits) {
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.statistics.StatsTable[0][kHitColumn] = 0xFFFFFFFFu; });
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.Ticks = 3; });
  testing::Arrange(engine, [](PracticeState& s) {
    // The last hit lies ahead of the current tick, and 3 - 5 in unsigned 32 bits is 0xFFFFFFFE. It
    // is added as it stands.
    s.challenge.LastHitTick = 5;
  });  // after the tick counter wrapped
  engine.CountKey('!', 1);
  EXPECT_EQ(engine.Statistics().StatsTable[0][kHitColumn], 0u);
  EXPECT_EQ(engine.Statistics().StatsTable[0][kHitTicksColumn], 0xFFFFFFFEu);
}

// The new mean is (average * count + time) / (count + 1), rounded down: (100 * 1 + 101) / 2 gives
// 100 and (100 * 2 + 103) / 3 gives 101. Each rounded mean feeds the next one. When count + 1
// wraps to 0 the time itself becomes the average, 9 in the last case.
TEST_F(StatsTest, AverageIsARunningMeanOfTruncatedMeans) {
  struct Case {
    std::uint32_t average, count;
    std::uint16_t time;
    std::uint32_t newAverage, newCount;
  } cases[] = {{0, 0, 250, 250, 1},
               {100, 1, 101, 100, 2},
               {100, 2, 103, 101, 3},
               {0x80000000u, 2, 0, 0, 3},   // the product keeps its low 32 bits
               {7, 0xFFFFFFFFu, 9, 9, 0}};  // a wrapped count divides by nothing
  for (const Case& c : cases) {
    testing::Arrange(
        engine, [&](PracticeState& s) { s.statistics.StatsTable[kAverageRow][2] = c.average; });
    testing::Arrange(engine,
                     [&](PracticeState& s) { s.statistics.StatsTable[kCountRow][2] = c.count; });
    engine.UpdateAverage(2, c.time);
    EXPECT_EQ(engine.Statistics().StatsTable[kAverageRow][2], c.newAverage)
        << c.average << "," << c.count;
    EXPECT_EQ(engine.Statistics().StatsTable[kCountRow][2], c.newCount);
  }
}

TEST_F(StatsTest, ClearEmptiesEveryCell) {
  testing::Arrange(engine, [](PracticeState& s) { s.statistics.StatsTable.fill({1, 2, 3}); });
  engine.ClearStatsTable();
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
}

}  // namespace
}  // namespace tamoro::testing
