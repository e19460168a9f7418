// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A series reduced to the pixel columns of a chart, so that drawing costs
// the chart's width and not the number of challenges: each column that
// holds points keeps the lowest and highest value among them and the
// rolling average at its last point.
#pragma once

#include <cstdint>
#include <vector>

#include "progress/course_series.h"

namespace tamoro {

struct ChartColumn {
  int column = 0;  // 0 .. columns - 1, from `from` to `to`
  double low = 0;
  double high = 0;
  double rolling = 0;
};

// The column of `time` among `columns` columns spanning from..to (both
// included; a moment outside goes to the nearest end).
int ColumnOf(std::int64_t time, std::int64_t from, std::int64_t to, int columns);

// The occupied columns of `points` (oldest first), left to right.
std::vector<ChartColumn> ReduceToColumns(const std::vector<SeriesPoint>& points, std::int64_t from,
                                         std::int64_t to, int columns);

}  // namespace tamoro
