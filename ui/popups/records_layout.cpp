// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/records_layout.h"

#include "engine/records_texts.h"

namespace tamoro {

// Turns the statistics table into texts with pixel positions. The engine's builders settle the
// wording and the order; the two functions add only the grid arithmetic.
std::vector<PlacedText> BestTimePlacements(const StatsTableCells& table) {
  std::vector<PlacedText> placed;
  BestTimeTexts texts = BuildBestTimeTexts(table);
  for (int course = 0; course < kRecordCourses; ++course) {
    for (int position = 0; position < kRecordPositions; ++position) {
      const std::string& text = texts[course][position];
      if (!text.empty()) placed.push_back({QPoint(60 + 70 * position, 45 + 55 * course), text});
    }
  }
  return placed;
}

std::vector<PlacedText> MissRatePlacements(const StatsTableCells& table) {
  std::vector<PlacedText> placed;
  std::vector<MissRateEntry> list = BuildMissRateList(table);
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    // The quotient picks the column and the remainder the row: entry 7 has 7 / 5 = 1 and 7 % 5 =
    // 2, so it stands at (140, 85).
    placed.push_back({QPoint(20 + 120 * (k / 5), 15 + 35 * (k % 5)), MissRateText(list[k])});
  }
  return placed;
}

}  // namespace tamoro
