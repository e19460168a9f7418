// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/axis_ticks.h"

#include <cmath>

#include "progress/decimal_text.h"
#include "progress/local_time.h"

namespace tamoro {

namespace {

// Picks axis marks by trying steps from fine to coarse and keeping the first that fits. For
// values, NiceScale rounds the ends outward to multiples of a step, and ValueTicks turns the
// resulting scale into labelled marks. For times, DateTicks estimates how many marks a step would
// give and hands the range to a clock, day or month helper, which works in UTC seconds and labels
// by local time. The helpers do not count their marks, so the limit rests on the step they are
// given.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMinute = 60;

// Needs a positive span, since it takes a logarithm. For 47.5 in 5 steps, raw is 9.5 and power 1;
// 1, 2 and 5 are too small, so the step is 10.
double NiceStep(double span, int maxSteps) {
  double raw = span / std::max(maxSteps, 1);
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0})
    if (factor * power >= raw) return factor * power;
  return 10.0 * power;
}

// Local months from (year, month) on, `step` months apart, within from..to.
std::vector<TimeTick> MonthTicks(std::int64_t from, std::int64_t to, std::int32_t offset, int step,
                                 bool yearsOnly) {
  CivilTime start = LocalCivilTime(from, offset);
  int months = start.year * 12 + (start.month - 1);
  // Counting months from year 0 keeps marks on the same months each year: with step 3, 2025/12 is
  // 24311 and rounds up to 24312, 2026/1.
  months = (months + step - 1) / step * step;  // the first multiple of the step
  std::vector<TimeTick> ticks;
  for (;; months += step) {
    int year = months / 12, month = months % 12 + 1;
    std::int64_t at = StartOfLocalMonth(year, month, offset);
    if (at > to) break;
    // The month holding `from` usually began before it.
    if (at < from) continue;
    ticks.push_back({at, yearsOnly ? std::to_string(year)
                                   : std::to_string(year) + "/" + std::to_string(month)});
  }
  return ticks;
}

std::vector<TimeTick> DayTicks(std::int64_t from, std::int64_t to, std::int32_t offset, int step) {
  std::vector<TimeTick> ticks;
  std::int64_t at = StartOfLocalDay(from, offset);
  // A `from` exactly at midnight keeps its own mark.
  if (at < from) at += kDay;
  for (; at <= to; at += step * kDay) {
    CivilTime t = LocalCivilTime(at, offset);
    ticks.push_back({at, std::to_string(t.month) + "/" + std::to_string(t.day)});
  }
  return ticks;
}

// "9:05", or the date ("12/21") at local midnight.
std::string ClockLabel(const CivilTime& t) {
  if (t.hour == 0 && t.minute == 0) return std::to_string(t.month) + "/" + std::to_string(t.day);
  return std::to_string(t.hour) + (t.minute < 10 ? ":0" : ":") + std::to_string(t.minute);
}

// Local clock times `step` seconds apart, within from..to.
std::vector<TimeTick> ClockTicks(std::int64_t from, std::int64_t to, std::int32_t offset,
                                 std::int64_t step) {
  std::vector<TimeTick> ticks;
  std::int64_t at = StartOfLocalDay(from, offset);
  // Rounds up from local midnight: 10:00:13 with a 300-second step is 36013 seconds in and becomes
  // 36300, 10:05.
  at += (from - at + step - 1) / step * step;
  for (; at <= to; at += step) ticks.push_back({at, ClockLabel(LocalCivilTime(at, offset))});
  return ticks;
}

}  // namespace

ValueScale NiceScale(double lowest, double highest, int maxSteps) {
  if (lowest > 0 && lowest < highest / 2) lowest = 0;
  // Equal ends would leave NiceStep a zero span; 12..12 becomes 12..13.
  if (!(highest > lowest)) highest = lowest + 1;
  double step = NiceStep(highest - lowest, maxSteps);
  double low = std::floor(lowest / step) * step;
  double high = std::ceil(highest / step) * step;
  // Rounding outward can add a step: 9..17 with at most 4 gets step 2 and 8..18, five steps.
  // Asking for one step fewer over the wider span gives step 5 and 5..20.
  while ((high - low) / step > maxSteps) {
    step = NiceStep(high - low, maxSteps - 1);
    low = std::floor(lowest / step) * step;
    high = std::ceil(highest / step) * step;
  }
  return {low, high, step};
}

std::vector<ValueTick> ValueTicks(const ValueScale& scale) {
  std::vector<ValueTick> ticks;
  // Rounds because the quotient may fall just short of a whole number, and truncation would lose
  // the top mark.
  int count = int(std::lround((scale.high - scale.low) / scale.step));
  for (int i = 0; i <= count; ++i) {
    double value = scale.low + i * scale.step;
    ticks.push_back({value, OneDecimalText(value)});
  }
  return ticks;
}

std::vector<TimeTick> DateTicks(std::int64_t from, std::int64_t to, std::int32_t utcOffset,
                                int maxCount) {
  double days = double(to - from) / kDay;
  // The strict comparison leaves room for a mark at both ends. For 25 minutes and a limit of 8,
  // steps of 1 and 2 give 25 and 12.5, so 5 is taken. If no clock step fits, days are tried next.
  if (days < 2)
    for (int minutes : {1, 2, 5, 10, 15, 30, 60, 120, 180, 360, 720})
      if (double(to - from) / (minutes * kMinute) < maxCount)
        return ClockTicks(from, to, utcOffset, minutes * kMinute);
  for (int step : {1, 2, 7, 14})
    if (days / step < maxCount) return DayTicks(from, to, utcOffset, step);
  // An average month length, good enough for choosing a step; MonthTicks finds the real month
  // starts.
  double months = days / 30.4;
  for (int step : {1, 2, 3, 6})
    if (months / step < maxCount) return MonthTicks(from, to, utcOffset, step, false);
  for (int step : {1, 2, 5, 10, 20, 50, 100})
    if (months / 12 / step < maxCount) return MonthTicks(from, to, utcOffset, step * 12, true);
  // Even one mark a century would be too many, so the axis gets none.
  return {};
}

}  // namespace tamoro
