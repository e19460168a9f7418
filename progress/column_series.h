// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress charts' series: one per course, in the order the courses
// first appear, each reduced to the pixel columns of the chart as the
// challenges come, so that what is held and drawn costs the chart's width
// and not the number of challenges. Each occupied column keeps how many
// challenges it holds, the last one's finish and the spread of each
// measure (lowest, highest, first, last, and the rolling average of the
// course's last 10 challenges at its last). Where a column spans a day or
// more, a challenge goes to the column of its local day (where it spans a
// week, of its week), so that the days and weeks the history keeps added
// up fill the same columns as their challenges.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/challenge_measures.h"
#include "progress/progress_data.h"

namespace tamoro {

// A chart of this many days (or weeks) or more, of this many challenges or
// more, is drawn a day (or a week) to a column at least.
inline constexpr std::int64_t kDayColumnsFrom = 365;
inline constexpr std::int64_t kManyChallenges = 2048;
inline constexpr std::int64_t kSecondsPerWeek = 7 * 86400;

// `columns` columns spanning from..to (UTC seconds, both included), whose
// dates the axis shows at `utcOffset`.
struct ColumnLayout {
  std::int64_t from = 0;
  std::int64_t to = 1;
  int columns = 1;
  std::int32_t utcOffset = 0;

  // A chart's layout of at most `columns` columns for `challenges`
  // challenges: where from..to spans kDayColumnsFrom days (or weeks) or
  // more and the challenges are kManyChallenges or more, a column spans a
  // day (or a week) at least. On a chart a few hundred pixels wide a day
  // of a year (a week of seven years) is then under two pixels, narrower
  // than the stroke of a point, and a pixel holds several challenges, so
  // that finer columns would show nothing more; and the days (weeks) the
  // history keeps added up fill such columns.
  static ColumnLayout Of(std::int64_t from, std::int64_t to, int columns, std::int32_t utcOffset,
                         std::int64_t challenges);

  // True when a column spans at least a day, or a week.
  bool ByDay() const;
  bool ByWeek() const;
  // The column of `time` (a moment outside goes to the nearest end).
  int ColumnOfTime(std::int64_t time) const;
  // The column of a local day: that of its noon on the axis's clock, or
  // where a column spans a week, that of its week's middle (Thursday noon).
  int ColumnOfDay(std::int64_t day) const;
};

struct ChartColumn {
  int column = 0;
  std::uint32_t count = 0;
  std::int64_t firstUtc = 0;  // the first one's finish
  std::int64_t lastUtc = 0;   // and the last one's
  MeasureSpread spread;

  friend bool operator==(const ChartColumn&, const ChartColumn&) = default;
};

struct CourseColumns {
  std::string course;
  std::vector<ChartColumn> columns;  // left to right
};

// Adds `column` to `columns` (left to right), joined with the one of the
// same column: the first and the last by their finish, the lowest and
// the highest of both. A local day of a later challenge can be earlier
// (the clock moved west), so a column is not always the last one.
void Append(std::vector<ChartColumn>& columns, const ChartColumn& column);

// `columns` of `layout` spread over `pixels` columns.
std::vector<ChartColumn> Rescaled(const std::vector<ChartColumn>& columns,
                                  const ColumnLayout& layout, int pixels);

class ColumnSeries {
 public:
  explicit ColumnSeries(ColumnLayout layout);

  const ColumnLayout& Layout() const { return layout_; }

  // A challenge finished after every one added so far.
  void Add(const ProgressChallenge& challenge);
  // The latest challenges of a course before those added next (up to 9,
  // oldest first), so that the rolling averages of challenges added after
  // take them in, and only them.
  void Continue(const std::string& course, const std::vector<ChallengeFigures>& recent);
  // A day of the history, after every day added so far; for a layout
  // ByDay only.
  void AddDay(const ProgressDay& day);

  // The series of one measure, one per course.
  const std::vector<CourseColumns>& Of(Measure measure) const {
    return series_[std::size_t(measure)];
  }
  // The challenges added.
  std::size_t Count() const { return count_; }

 private:
  struct CourseMeans {
    std::string course;
    std::array<RollingMean, kMeasureCount> means;
  };
  std::size_t CourseIndex(const std::string& course);
  void Put(std::size_t course, int column, std::uint32_t count, std::int64_t firstUtc,
           std::int64_t lastUtc, const MeasureSpreads& spreads);

  ColumnLayout layout_;
  std::vector<CourseMeans> courses_;
  std::array<std::vector<CourseColumns>, kMeasureCount> series_;
  std::size_t count_ = 0;
};

}  // namespace tamoro
