// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/local_time.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "base/challenge_measures.h"

namespace tamoro {

namespace {

// Converts between UTC seconds and the calendar of a fixed offset. The offset is added to find the
// local day and taken off again to return to UTC, so both directions must use the same one.
constexpr std::int64_t kDay = 86400;

}  // namespace

CivilTime LocalCivilTime(std::int64_t utcSeconds, std::int32_t utcOffset) {
  std::int64_t days = LocalDayOf(utcSeconds, utcOffset);
  std::int64_t secondOfDay = utcSeconds + utcOffset - days * kDay;
  std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  return {int(date.year()),        int(unsigned(date.month())), int(unsigned(date.day())),
          int(secondOfDay / 3600), int(secondOfDay / 60 % 60),  int(secondOfDay % 60)};
}

std::int64_t StartOfLocalDay(std::int64_t utcSeconds, std::int32_t utcOffset) {
  // With an offset of 32400, second 60000 lies in local day 1, which began at 86400 - 32400 =
  // 54000.
  return LocalDayOf(utcSeconds, utcOffset) * kDay - utcOffset;
}

std::int64_t StartOfLocalMonth(int year, int month, std::int32_t utcOffset) {
  // `month` must be 1 to 12: the date is converted as given, without carrying into the next year.
  std::chrono::year_month_day first{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                                    std::chrono::day{1}};
  std::int64_t days = std::chrono::sys_days{first}.time_since_epoch().count();
  return days * kDay - utcOffset;
}

std::string IsoLocalTime(std::int64_t utcSeconds, std::int32_t utcOffset) {
  CivilTime t = LocalCivilTime(utcSeconds, utcOffset);
  // The sign is written separately, so the parts must be positive: -12600 gives 210 minutes and
  // "-03:30".
  int offsetMinutes = std::abs(utcOffset) / 60;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month,
                t.day, t.hour, t.minute, t.second, utcOffset < 0 ? '-' : '+', offsetMinutes / 60,
                offsetMinutes % 60);
  return text;
}

}  // namespace tamoro
