// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Calendar dates and times of a moment as its local clock showed them,
// from the UTC seconds and the offset recorded with it; no time zone
// database is asked, so a challenge keeps the date it was typed on.
#pragma once

#include <cstdint>
#include <string>

namespace tamoro {

struct CivilTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

CivilTime LocalCivilTime(std::int64_t utcSeconds, std::int32_t utcOffset);

// The UTC second at which the local day (or month, or year) that holds
// `utcSeconds` began, under the same offset.
std::int64_t StartOfLocalDay(std::int64_t utcSeconds, std::int32_t utcOffset);
std::int64_t StartOfLocalMonth(int year, int month, std::int32_t utcOffset);

// ISO 8601 with the offset: "2026-12-21T10:25:03+09:00".
std::string IsoLocalTime(std::int64_t utcSeconds, std::int32_t utcOffset);

}  // namespace tamoro
