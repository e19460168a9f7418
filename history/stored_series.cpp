// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/stored_series.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "history/stored_bounds.h"
#include "progress/time_range.h"

namespace tamoro {
namespace {

constexpr std::int64_t kNoDay = std::numeric_limits<std::int64_t>::min();

// The courses met so far; the first time a course is met, its rolling
// averages are given the course's challenges before the range.
class Courses {
 public:
  Courses(const HistoryStore& store, const std::string& user, std::int64_t sinceUtc,
          const CourseNamer& nameOf, ColumnSeries& series)
      : store_(store), user_(user), sinceUtc_(sinceUtc), names_(nameOf), series_(series) {}

  const std::string& Of(Course course, const std::string& courseFile) {
    bool met = true;
    const std::string& name = names_.Of(course, courseFile, &met);
    if (!met) {
      met_.emplace_back(course, courseFile);
      if (sinceUtc_ > kEarliestFinishUtc)
        series_.Continue(name, store_.RecentFigures(user_, course, courseFile,
                                                    int(kRollingCount) - 1, sinceUtc_));
    }
    return name;
  }
  // Each course met, for the rolling averages of challenges still to come.
  void ContinueEach() {
    for (const auto& [course, file] : met_)
      series_.Continue(names_.Of(course, file),
                       store_.RecentFigures(user_, course, file, int(kRollingCount) - 1));
  }

 private:
  const HistoryStore& store_;
  const std::string& user_;
  std::int64_t sinceUtc_;
  CourseNames names_;
  ColumnSeries& series_;
  std::vector<std::pair<Course, std::string>> met_;
};

void AddEach(const HistoryStore& store, const std::string& user, TimeRange range, Courses& courses,
             ColumnSeries& series) {
  store.VisitChallenges(user, range, [&](const StoredChallenge& stored) {
    series.Add(ProgressChallengeOf(stored, courses.Of(stored.course, stored.courseFile)));
  });
}

// The first local day whose challenges all finished at `sinceUtc` or later,
// on any offset a challenge may be stored with: a day's challenges finish
// within a day of its midnight in UTC either way.
std::int64_t FirstWholeDay(std::int64_t sinceUtc) {
  if (sinceUtc <= kEarliestFinishUtc) return kNoDay;
  return (sinceUtc + kSecondsPerDay - 1) / kSecondsPerDay + kWidestUtcOffset / kSecondsPerDay;
}

void AddDays(const HistoryStore& store, const std::string& user, std::int64_t sinceUtc,
             Courses& courses, ColumnSeries& series) {
  const std::int64_t firstDay = FirstWholeDay(sinceUtc);
  if (firstDay != kNoDay) {
    store.VisitChallenges(
        user, {sinceUtc, firstDay * kSecondsPerDay + kWidestUtcOffset},
        [&](const StoredChallenge& c) {
          if (LocalDayOf(c.finishedUtc, c.utcOffsetSeconds) < firstDay)
            series.Add(ProgressChallengeOf(c, courses.Of(c.course, c.courseFile)));
        });
  }
  // A week of days goes to one column where columns span weeks: read the
  // weeks then, a seventh of the rows.
  const bool byWeek = firstDay == kNoDay && series.Layout().ByWeek();
  for (const StoredDay& day : byWeek ? store.Weeks(user) : store.Days(user, firstDay))
    series.AddDay({courses.Of(day.course, day.courseFile), day.day, day.count, day.firstUtc,
                   day.lastUtc, day.measures});
  courses.ContinueEach();
}

}  // namespace

const std::string& CourseNames::Of(Course course, const std::string& courseFile, bool* met) {
  if (met) *met = true;
  for (const Known& known : known_)
    if (known.course == course && known.courseFile == courseFile) return known.name;
  if (met) *met = false;
  known_.push_back({course, courseFile, nameOf_(course, courseFile)});
  return known_.back().name;
}

ProgressChallenge ProgressChallengeOf(const StoredChallenge& stored, const std::string& course) {
  ProgressChallenge challenge;
  challenge.finishedUtc = stored.finishedUtc;
  challenge.utcOffset = stored.utcOffsetSeconds;
  challenge.course = course;
  challenge.targetCount = stored.targetCount;
  challenge.randomOrder = stored.randomOrder;
  challenge.ticks = stored.ticks;
  challenge.wrongKeys = std::uint32_t(std::max<std::int16_t>(stored.wrongKeys, 0));
  challenge.hits = stored.hits;
  return challenge;
}

void AddStoredSeries(const HistoryStore& store, const std::string& user, std::int64_t sinceUtc,
                     bool byDay, const CourseNamer& nameOf, ColumnSeries& series) {
  Courses courses(store, user, sinceUtc, nameOf, series);
  if (byDay)
    AddDays(store, user, sinceUtc, courses, series);
  else
    AddEach(store, user, {sinceUtc, std::numeric_limits<std::int64_t>::max()}, courses, series);
}

}  // namespace tamoro
