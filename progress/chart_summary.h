// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of a progress chart, in two Japanese sentences
// (UTF-8): the dates of the range (its day when it is one), the number of challenges, the latest
// and the best value with their courses, and for each course how its
// rolling average went from the first challenge of the range to the last;
// then, a sentence each, what the chart marks besides: the values beyond
// its scale and the steps of the lessons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/chart_rows.h"
#include "progress/column_series.h"

namespace tamoro {

// `series` as the chart of `chart` shows it, from `from` to `to` (seconds
// since the epoch), dates at `utcOffset`; the best is the earliest of
// equal ones. Empty without a challenge.
std::string ChartSummary(const std::vector<CourseColumns>& series, const ChartRow& chart,
                         std::int64_t from, std::int64_t to, std::int32_t utcOffset);

// The values beyond the scale from `low` to `high` that the chart marks at
// its edges, one mark per column of `pixels` (as drawn), with the farthest
// figure of each edge: "目盛りの外の値を上の端に2つ（最大123.4秒）の印で示しています。";
// empty when none is beyond.
std::string FarValuesSummary(const std::vector<std::vector<ChartColumn>>& pixels, double low,
                             double high, const ChartRow& chart);

// The steps of `steps` from `from` to `to` (both included) that the chart
// marks as dotted lines: "レッスンでキーが増えた3回を点線で示しています。"; empty
// without one.
std::string StepsSummary(const CourseSteps& steps, std::int64_t from, std::int64_t to);

}  // namespace tamoro
