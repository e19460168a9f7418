// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/challenge_measures.h"

#include <algorithm>

namespace tamoro {

// Turns a challenge's raw counts into chart values, averages recent ones in a ring buffer, merges
// spreads and maps times to local days and weeks; only RollingMean keeps state between calls.
double MeasureOf(const ChallengeFigures& figures, Measure measure) {
  switch (measure) {
    case Measure::Seconds:
      return figures.ticks / 10.0;
    case Measure::CharactersPerMinute:
      return figures.targetCount * 600.0 / std::max<std::uint32_t>(figures.ticks, 1);
    case Measure::Accuracy: {
      // Added as double, so two large 32-bit counts cannot wrap.
      const double keystrokes = double(figures.hits) + figures.wrongKeys;
      return keystrokes > 0 ? figures.hits * 100.0 / keystrokes : 100.0;
    }
  }
  return 0;
}

double RollingMean::Add(double value) {
  values_[next_] = value;
  next_ = (next_ + 1) % kRollingCount;
  count_ = std::min(count_ + 1, kRollingCount);
  double sum = 0;
  // Starts at the oldest kept value, count_ slots behind next_; adding kRollingCount keeps the
  // unsigned index from dropping below zero. After 3 values next_ is 3 and slots 0, 1, 2 are read.
  for (std::size_t k = 0; k < count_; ++k)
    sum += values_[(next_ + kRollingCount - count_ + k) % kRollingCount];
  return sum / double(count_);
}

MeasureSpread SpreadOf(double value, double rolling) {
  return {value, value, value, value, rolling};
}

MeasureSpread Joined(const MeasureSpread& earlier, const MeasureSpread& later) {
  return {std::min(earlier.low, later.low), std::max(earlier.high, later.high), earlier.first,
          later.last, later.rolling};
}

std::int64_t LocalDayOf(std::int64_t utcSeconds, std::int32_t utcOffset) {
  constexpr std::int64_t kDay = 86400;
  const std::int64_t local = utcSeconds + utcOffset;
  const std::int64_t quotient = local / kDay;
  // Division truncates toward zero, so round down before the epoch: local -1 gives quotient 0, and
  // 0 > -1 makes it day -1.
  return quotient * kDay > local ? quotient - 1 : quotient;
}

std::int64_t WeekOfDay(std::int64_t day) {
  // Adding 7 lifts a negative remainder: day -4 gives -1, then 6, so its Monday is -10.
  const std::int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
  return day - sinceMonday;
}

}  // namespace tamoro
