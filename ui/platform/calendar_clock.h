// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar time of the system, in whole seconds since the epoch, and
// the local time zone's offset from UTC.
#pragma once

#include "engine/ports.h"

namespace tamoro {

class SystemCalendarClock : public CalendarClock {
 public:
  std::int64_t NowSeconds() override;
  std::int32_t UtcOffsetSeconds(std::int64_t seconds) override;
};

}  // namespace tamoro
