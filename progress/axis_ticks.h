// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks on the progress charts' axes: round values on the value axis
// (steps of 1, 2 or 5 times a power of ten) and clock times, calendar days,
// months or years on the time axis, as few as fit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tamoro {

struct ValueScale {
  double low = 0;
  double high = 1;
  double step = 1;
};

// The scale from a multiple of the step at or below `lowest` (0 when every
// value is positive and 0 is near) to one at or above `highest`, with at
// most `maxSteps` steps between.
ValueScale NiceScale(double lowest, double highest, int maxSteps);

// The scale's marks from low to high; each label drops a trailing ".0".
struct ValueTick {
  double value = 0;
  std::string label;
};
std::vector<ValueTick> ValueTicks(const ValueScale& scale);

// Calendar marks from `from` to `to` (UTC seconds, both included) as the
// local clock at `utcOffset` shows them, at most `maxCount` of them: over
// less than two days every 1 to 30 minutes or 1 to 12 hours ("9:05", the
// date at midnight), so that a first day of practice has marks too; every
// day or every 2, 7 or 14 days ("12/21"), every 1, 2, 3 or 6 months
// ("2026/12"), or every 1, 2, 5, 10 or 20 years ("2026").
struct TimeTick {
  std::int64_t time = 0;
  std::string label;
};
std::vector<TimeTick> DateTicks(std::int64_t from, std::int64_t to, std::int32_t utcOffset,
                                int maxCount);

}  // namespace tamoro
