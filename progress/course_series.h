// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress charts' series: one per course, each challenge a point at its
// finish time with one measure of it and the rolling average of that
// measure over the course's last 10 challenges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/progress_data.h"

namespace tamoro {

enum class Measure {
  Seconds,              // the challenge time
  CharactersPerMinute,  // characters typed per minute of it
  Accuracy,             // hits / keystrokes, percent
};

inline constexpr std::size_t kRollingCount = 10;

// The measure of one challenge. A challenge over within its first tick
// counts as one tick long, the clock's resolution, for its speed.
double MeasureOf(const ProgressChallenge& challenge, Measure measure);

struct SeriesPoint {
  std::int64_t time = 0;  // finish, seconds since the epoch
  double value = 0;
  double rolling = 0;  // mean of this value and up to 9 before it in the course
};

struct CourseSeries {
  std::string course;
  std::vector<SeriesPoint> points;  // oldest first
};

// The series of `challenges` (oldest first), one per course in the order
// the courses first appear.
std::vector<CourseSeries> SeriesByCourse(const std::vector<ProgressChallenge>& challenges,
                                         Measure measure);

}  // namespace tamoro
