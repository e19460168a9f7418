// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/calendar_clock.h"

#include <ctime>

namespace tamoro {

std::int64_t SystemCalendarClock::NowSeconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::int32_t SystemCalendarClock::UtcOffsetSeconds(std::int64_t seconds) {
  const auto at = static_cast<std::time_t>(seconds);
  std::tm local{};
  // Fails when the year does not fit in an int; the offset is then that of UTC.
  if (localtime_r(&at, &local) == nullptr) return 0;
  // Positive east of UTC and including daylight saving in force at that moment: UTC+9 gives 32400.
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace tamoro
