// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the records window's texts stand: each view as a list of texts at
// the client-area position of their first character cell's top-left corner.
#pragma once

#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

#include "engine/stats_table.h"

namespace tamoro {

struct PlacedText {
  QPoint position;
  std::string text;  // code page 932
};

// The best times and averages: course p, place j at (60 + 70 j, 45 + 55 p);
// empty texts are left out.
std::vector<PlacedText> BestTimePlacements(const StatsTableCells& table);

// The most mistyped characters, entry k at (20 + 120 (k div 5), 15 + 35 (k mod 5)):
// four columns of five, filled column by column.
std::vector<PlacedText> MissRatePlacements(const StatsTableCells& table);

// The pictures of the best-time view: the course names beside the rows, shown
// through a 50 x 150 area at (5, 30), and the column headings at (1, 1).
inline constexpr QRect kCourseNamesArea{5, 30, 50, 150};
inline constexpr QPoint kHeadingsPosition{1, 1};

}  // namespace tamoro
