// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of a progress chart, in two Japanese sentences
// (UTF-8): the dates of the range (its day when it is one), the number of challenges, the latest
// and the best value with their courses, and for each course how its
// rolling average went from the first challenge of the range to the last.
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

}  // namespace tamoro
