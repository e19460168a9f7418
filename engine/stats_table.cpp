// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice_engine.h"

namespace tamoro {

void PracticeEngine::ClearStatsTable() {
  for (int column = 0; column < kStatsColumns; ++column) {
    for (auto& row : statistics_.StatsTable) row[column] = 0;
  }
}

// A hit adds the ticks since the previous hit (or since the start, where
// LastHitTick is 0); a miss leaves LastHitTick alone, so the next hit's
// interval includes the time spent on the error.
void PracticeEngine::CountKey(std::uint8_t code, std::int16_t correct) {
  auto& row = statistics_.StatsTable[CharRow(code)];
  KeyFigures& challengeKey = challenge_.Keys[code];
  if (correct == 1) {
    const std::uint32_t interval = std::uint32_t{challenge_.Ticks} - challenge_.LastHitTick;
    row[kHitColumn] += 1;
    row[kHitTicksColumn] += interval;
    challengeKey.hits += 1;
    challengeKey.hitTicks += interval;
    challenge_.LastHitTick = challenge_.Ticks;
  } else {
    row[kMissColumn] += 1;
    challengeKey.misses += 1;
  }
}

// Running mean from the truncated previous mean, all in wrapping unsigned
// 32-bit arithmetic as the record files have always held it.
void PracticeEngine::UpdateAverage(int column, std::uint16_t time) {
  if (column < 0 || column >= kStatsColumns) return;
  std::uint32_t& average = statistics_.StatsTable[kAverageRow][column];
  std::uint32_t& count = statistics_.StatsTable[kCountRow][column];
  const std::uint32_t product = average * count;
  count += 1;
  average = count == 0 ? time : (product + time) / count;  // count wraps after 2^32 challenges
}

}  // namespace tamoro
