// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/best_times.h"

#include "engine/practice_engine.h"

namespace tamoro {

// Finds the new time's place by scanning the column downwards, then shifts the slower times to
// make room.
int RankTimeInColumn(StatsTableCells& table, int column, std::uint32_t time) {
  if (column < 0 || column >= kStatsColumns) return 0;
  int place = 1;
  while (place <= kTopTimePlaces) {
    const std::uint32_t held = table[kTopTimeRow + place - 1][column];
    // Without the zero test an empty place would pass for a faster time.
    if (held == 0 || held > time) break;
    ++place;
  }
  if (place > kTopTimePlaces) return 0;
  // Bottom up, so no time is overwritten before it is copied: for place 2, 4 moves to 5, 3 to 4, 2
  // to 3.
  for (int p = kTopTimePlaces; p > place; --p) {
    table[kTopTimeRow + p - 1][column] = table[kTopTimeRow + p - 2][column];
  }
  table[kTopTimeRow + place - 1][column] = time;
  return place;
}

// A course without a column passes -1, which leaves the table untouched.
int PracticeEngine::RankTime(std::uint32_t time) {
  return RankTimeInColumn(statistics_.StatsTable, CourseColumn(CurrentCourse()), time);
}

}  // namespace tamoro
