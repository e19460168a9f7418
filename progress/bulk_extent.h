// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values a chart's scale spans: those of the bulk of its columns, so
// that a few far ones (a beginner's first challenge of two minutes before
// weeks of under one) do not flatten the rest. A value is far when it lies
// beyond three interquartile ranges from the quartiles of every column's
// lowest and highest value (Tukey's outer fences); the chart marks such a
// value at the edge with its figure.
#pragma once

#include <vector>

#include "progress/column_series.h"

namespace tamoro {

struct Extent {
  double low = 0;
  double high = 0;
};

// The lowest and highest value and rolling average of `series` within the
// fences; {0, 0} without a column. With fewer than 8 columns nothing is far.
Extent BulkExtent(const std::vector<std::vector<ChartColumn>>& series);

}  // namespace tamoro
