// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three measures a finished challenge is charted by, from what the
// history keeps of it, and how they add up: the rolling average over a
// course's last 10 challenges and the spread of many challenges drawn as
// one (the history's days, a chart's pixel columns). The history and the
// charts both add up through these, so that a day the history summed and
// the same challenges summed by a chart agree to the last bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tamoro {

enum class Measure {
  Seconds,              // the challenge time
  CharactersPerMinute,  // characters typed per minute of it
  Accuracy,             // hits / keystrokes, percent
};

inline constexpr std::array kMeasures{Measure::Seconds, Measure::CharactersPerMinute,
                                      Measure::Accuracy};
inline constexpr std::size_t kMeasureCount = kMeasures.size();
inline constexpr std::size_t kRollingCount = 10;

// What a measure is taken from; ticks are tenths of a second.
struct ChallengeFigures {
  std::int32_t targetCount = 0;  // characters of the challenge
  std::uint32_t ticks = 0;
  std::uint32_t hits = 0;       // correct keystrokes
  std::uint32_t wrongKeys = 0;  // wrong keystrokes
};

// The measure of one challenge. A challenge over within its first tick
// counts as one tick long, the clock's resolution, for its speed.
double MeasureOf(const ChallengeFigures& figures, Measure measure);

// The mean of the last kRollingCount values added, summed oldest first.
class RollingMean {
 public:
  // Adds `value`; returns the mean of it and up to 9 values before it.
  double Add(double value);

 private:
  std::array<double, kRollingCount> values_{};
  std::size_t count_ = 0;  // values added, at most kRollingCount kept
  std::size_t next_ = 0;   // where the next value goes
};

// One measure of consecutive challenges of one course drawn as one.
struct MeasureSpread {
  double low = 0;
  double high = 0;
  double first = 0;    // the value of the first challenge
  double last = 0;     // and of the last
  double rolling = 0;  // the rolling average at the last

  friend bool operator==(const MeasureSpread&, const MeasureSpread&) = default;
};

// A spread of one challenge.
MeasureSpread SpreadOf(double value, double rolling);
// `earlier` followed by `later`.
MeasureSpread Joined(const MeasureSpread& earlier, const MeasureSpread& later);

using MeasureSpreads = std::array<MeasureSpread, kMeasureCount>;

// The local day (days since 1970-01-01 on the clock of `utcOffset`) a
// moment fell on, also for moments before the epoch.
std::int64_t LocalDayOf(std::int64_t utcSeconds, std::int32_t utcOffset);
// The Monday of the week of `day` (days since 1970-01-01, a Thursday).
std::int64_t WeekOfDay(std::int64_t day);

}  // namespace tamoro
