// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The time ranges the progress window offers: the last 7 days, the last 30
// days, the last year (365 days) and everything kept.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace tamoro {

enum class ProgressRange { Week, Month, Year, Everything };

inline constexpr std::array kProgressRanges{ProgressRange::Week, ProgressRange::Month,
                                            ProgressRange::Year, ProgressRange::Everything};

inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::int64_t kBeginningOfTime = std::numeric_limits<std::int64_t>::min();

// The earliest finish time (seconds since the epoch) that lies within
// `range` at `nowUtc`; kBeginningOfTime for everything.
std::int64_t RangeStart(ProgressRange range, std::int64_t nowUtc);

}  // namespace tamoro
