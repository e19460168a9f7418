// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/calendar_clock.h"

#include <ctime>

namespace tamoro {

std::int64_t SystemCalendarClock::NowSeconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace tamoro
