// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/stored_bounds.h"

#include <cmath>
#include <limits>

namespace tamoro {
namespace {

// Decides whether integers and measures read from a database row are plausible, before they are
// narrowed to smaller fields. The field types used here are all narrower than 64 bits, so their
// limits widen to std::int64_t and negatives compare correctly: for std::uint32_t, 4294967295
// passes, while 4294967296 and -1 fail.
template <typename Field>
bool Fits(std::int64_t value) {
  return value >= std::numeric_limits<Field>::min() && value <= std::numeric_limits<Field>::max();
}

}  // namespace

bool WithinBounds(const StoredChallengeValues& values) {
  return values.finishedUtc >= kEarliestFinishUtc && values.finishedUtc <= kLatestFinishUtc &&
         values.utcOffset >= -kWidestUtcOffset && values.utcOffset <= kWidestUtcOffset &&
         Fits<std::int16_t>(values.targetCount) && Fits<std::uint16_t>(values.ticks) &&
         Fits<std::int16_t>(values.wrongKeys) && Fits<std::uint32_t>(values.hits);
}

bool DayWithinBounds(const StoredDayValues& values) {
  constexpr std::int64_t kDay = 86400;
  // The extra day each way allows for local offsets, so days run from -1 to 2932897. Checking
  // firstUtc from below and lastUtc from above is enough, since their order bounds the rest.
  return values.day >= kEarliestFinishUtc / kDay - 1 && values.day <= kLatestFinishUtc / kDay + 1 &&
         values.count >= 1 && Fits<std::uint32_t>(values.count) &&
         values.firstUtc >= kEarliestFinishUtc && values.lastUtc <= kLatestFinishUtc &&
         values.firstUtc <= values.lastUtc;
}

bool MeasureWithinBounds(double value) {
  constexpr double kLargestMeasure = 1e8;
  return std::isfinite(value) && value >= 0 && value <= kLargestMeasure;
}

bool KeyWithinBounds(std::int64_t code, std::int64_t hits, std::int64_t misses,
                     std::int64_t hitTicks) {
  return Fits<std::uint8_t>(code) && Fits<std::uint32_t>(hits) && Fits<std::uint32_t>(misses) &&
         Fits<std::uint32_t>(hitTicks);
}

}  // namespace tamoro
