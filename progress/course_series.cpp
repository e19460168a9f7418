// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/course_series.h"

#include <algorithm>
#include <map>

namespace tamoro {

// Groups challenges into one series per course and measures each of them. SeriesByCourse first
// appends the points in input order, then FillRolling averages over them, so the input order
// decides what the averages cover. Speed uses 600 because ticks are tenths of a second: 40
// characters in 300 ticks is 80 a minute. Accuracy without keystrokes is 100.
double MeasureOf(const ProgressChallenge& challenge, Measure measure) {
  switch (measure) {
    case Measure::Seconds:
      return challenge.ticks / 10.0;
    case Measure::CharactersPerMinute:
      return challenge.targetCount * 600.0 / std::max<std::uint32_t>(challenge.ticks, 1);
    case Measure::Accuracy: {
      double keystrokes = double(challenge.hits) + challenge.wrongKeys;
      return keystrokes > 0 ? challenge.hits * 100.0 / keystrokes : 100.0;
    }
  }
  return 0;
}

namespace {

// Sets each point's rolling average from the values before it.
void FillRolling(std::vector<SeriesPoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Index 12 averages indexes 3 to 12. The test comes before the subtraction because the
    // unsigned result would wrap for early points.
    std::size_t first = i + 1 >= kRollingCount ? i + 1 - kRollingCount : 0;
    double sum = 0;
    for (std::size_t k = first; k <= i; ++k) sum += points[k].value;
    points[i].rolling = sum / double(i + 1 - first);
  }
}

}  // namespace

std::vector<CourseSeries> SeriesByCourse(const std::vector<ProgressChallenge>& challenges,
                                         Measure measure) {
  std::vector<CourseSeries> series;
  std::map<std::string, std::size_t> indexOf;
  for (const ProgressChallenge& challenge : challenges) {
    // The size is the index of the series about to be added; a known course keeps its old one.
    // Indexes stay valid when the vector grows, unlike pointers.
    auto [at, added] = indexOf.try_emplace(challenge.course, series.size());
    if (added) series.push_back({challenge.course, {}});
    series[at->second].points.push_back({challenge.finishedUtc, MeasureOf(challenge, measure), 0});
  }
  for (CourseSeries& one : series) FillRolling(one.points);
  return series;
}

}  // namespace tamoro
