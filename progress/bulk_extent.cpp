// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/bulk_extent.h"

#include <algorithm>
#include <limits>

namespace tamoro {
namespace {

// Finds the range a chart should show by fencing off far values. The lows and highs of all series
// are pooled and sorted to set the fences, then a second pass takes the extremes of what lies
// inside. Rolling averages can widen the result but do not move the fences.
constexpr std::size_t kFewestToFence = 8;
constexpr double kFenceRanges = 3;

// The value at `share` (0..1) of sorted `values`, between neighbours.
double Quantile(const std::vector<double>& values, double share) {
  // Needs sorted, non-empty values. A quarter of the way through 16 values is position 3.75, three
  // quarters of the way from the fourth to the fifth.
  const double at = share * double(values.size() - 1);
  const std::size_t below = std::size_t(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - double(below));
}

}  // namespace

Extent BulkExtent(const std::vector<std::vector<ChartColumn>>& series) {
  std::vector<double> values;
  for (const std::vector<ChartColumn>& columns : series)
    for (const ChartColumn& column : columns) {
      values.push_back(column.spread.low);
      values.push_back(column.spread.high);
    }
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  double lowFence = std::numeric_limits<double>::lowest();
  double highFence = std::numeric_limits<double>::max();
  // Each column adds two values, hence the doubling.
  if (values.size() >= 2 * kFewestToFence) {
    const double first = Quantile(values, 0.25), third = Quantile(values, 0.75);
    // Quartiles of 40 and 60 put the fences at -20 and 120.
    lowFence = first - kFenceRanges * (third - first);
    highFence = third + kFenceRanges * (third - first);
  }
  // Starts inside out, so the first value taken sets both ends.
  Extent extent{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
  auto take = [&](double value) {
    if (value < lowFence || value > highFence) return;
    extent.low = std::min(extent.low, value);
    extent.high = std::max(extent.high, value);
  };
  for (const std::vector<ChartColumn>& columns : series)
    for (const ChartColumn& column : columns)
      for (double value : {column.spread.low, column.spread.high, column.spread.rolling})
        take(value);
  return extent;
}

}  // namespace tamoro
