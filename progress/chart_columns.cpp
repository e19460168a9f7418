// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/chart_columns.h"

#include <algorithm>

namespace tamoro {

int ColumnOf(std::int64_t time, std::int64_t from, std::int64_t to, int columns) {
  if (columns <= 1 || to <= from) return 0;
  time = std::clamp(time, from, to);
  // The span is at most a few centuries of seconds, so the product stays
  // far inside 64 bits for any screen width.
  std::int64_t column = (time - from) * (columns - 1) / (to - from);
  return int(column);
}

std::vector<ChartColumn> ReduceToColumns(const std::vector<SeriesPoint>& points, std::int64_t from,
                                         std::int64_t to, int columns) {
  std::vector<ChartColumn> reduced;
  for (const SeriesPoint& point : points) {
    int column = ColumnOf(point.time, from, to, columns);
    if (reduced.empty() || reduced.back().column != column) {
      reduced.push_back({column, point.value, point.value, point.rolling});
      continue;
    }
    ChartColumn& last = reduced.back();
    last.low = std::min(last.low, point.value);
    last.high = std::max(last.high, point.value);
    last.rolling = point.rolling;
  }
  return reduced;
}

}  // namespace tamoro
