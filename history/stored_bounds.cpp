// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/stored_bounds.h"

#include <limits>

namespace tamoro {
namespace {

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

bool KeyWithinBounds(std::int64_t code, std::int64_t hits, std::int64_t misses,
                     std::int64_t hitTicks) {
  return Fits<std::uint8_t>(code) && Fits<std::uint32_t>(hits) && Fits<std::uint32_t>(misses) &&
         Fits<std::uint32_t>(hitTicks);
}

}  // namespace tamoro
