// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/time_range.h"

namespace tamoro {

// Steps back from now in whole days of 86400 seconds, so a week starts exactly 168 hours ago at
// the same time of day, not at midnight.
std::int64_t RangeStart(ProgressRange range, std::int64_t nowUtc) {
  switch (range) {
    case ProgressRange::Week:
      return nowUtc - 7 * kSecondsPerDay;
    case ProgressRange::Month:
      return nowUtc - 30 * kSecondsPerDay;
    case ProgressRange::Year:
      return nowUtc - 365 * kSecondsPerDay;
    case ProgressRange::Everything:
      break;
  }
  return kBeginningOfTime;
}

}  // namespace tamoro
