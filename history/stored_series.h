// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's stored challenges as the progress charts' series: read each, or
// as the days the history keeps added up where a chart's columns span a
// day or more, so that a chart of years reads a few thousand rows.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "history/history_store.h"
#include "progress/column_series.h"
#include "progress/progress_data.h"

namespace tamoro {

// The name the window gives a stored course and practice file.
using CourseNamer = std::function<std::string(Course, const std::string& courseFile)>;

// The names of the courses met so far, so that a long history makes each
// once.
class CourseNames {
 public:
  explicit CourseNames(CourseNamer nameOf) : nameOf_(std::move(nameOf)) {}
  // The course's name; `met` (when given) tells whether it was met before.
  const std::string& Of(Course course, const std::string& courseFile, bool* met = nullptr);

 private:
  struct Known {
    Course course;
    std::string courseFile;
    std::string name;
  };
  CourseNamer nameOf_;
  std::deque<Known> known_;
};

// A stored challenge with its course named `course`.
ProgressChallenge ProgressChallengeOf(const StoredChallenge& stored, const std::string& course);

// Adds the user's challenges from `sinceUtc` on to `series`, oldest first:
// each of them, or with `byDay` the days the history keeps (those of a day
// that began before `sinceUtc` each; the weeks for everything where the
// series' columns span weeks). Either way each rolling average takes
// in the course's challenges before `sinceUtc`, and with `byDay` the
// course's latest challenges follow the days, for challenges added after.
void AddStoredSeries(const HistoryStore& store, const std::string& user, std::int64_t sinceUtc,
                     bool byDay, const CourseNamer& nameOf, ColumnSeries& series);

}  // namespace tamoro
