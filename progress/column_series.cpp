// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/column_series.h"

#include <algorithm>

#include "progress/time_range.h"

namespace tamoro {

// Reduces the challenges of each course to chart columns. ColumnLayout turns a moment or a day
// into a column number; Add and AddDay both hand their figures to Put, which has Append merge them
// into the column for every measure. `from` falls in column 0 and `to` in the last, so a column
// spans (to - from) / (columns - 1) seconds, the width ByDay and ByWeek test. Rolling averages
// follow the order of the calls, so Continue comes before the challenges it leads into.
bool ColumnLayout::ByDay() const {
  return to - from >= std::int64_t(std::max(columns - 1, 1)) * kSecondsPerDay;
}

bool ColumnLayout::ByWeek() const {
  return to - from >= std::int64_t(std::max(columns - 1, 1)) * kSecondsPerWeek;
}

ColumnLayout ColumnLayout::Of(std::int64_t from, std::int64_t to, int columns,
                              std::int32_t utcOffset, std::int64_t challenges) {
  if (challenges < kManyChallenges) return {from, to, columns, utcOffset};
  const std::int64_t days = (to - from) / kSecondsPerDay;
  const std::int64_t weeks = (to - from) / kSecondsPerWeek;
  // Weeks are asked first, since a range of 365 weeks passes the test for days too. With 3000
  // challenges over 400 days and 800 columns offered, days + 1 gives 401 columns, 400 steps of at
  // least a day, so ByDay holds. A smaller `columns` is kept, its steps being wider still.
  if (weeks >= kDayColumnsFrom)
    columns = int(std::min<std::int64_t>(columns, weeks + 1));
  else if (days >= kDayColumnsFrom)
    columns = int(std::min<std::int64_t>(columns, days + 1));
  return {from, to, columns, utcOffset};
}

int ColumnLayout::ColumnOfTime(std::int64_t time) const {
  // Either case would make the division below one by zero or leave no span to divide.
  if (columns <= 1 || to <= from) return 0;
  time = std::clamp(time, from, to);
  // The span is at most a few centuries of seconds, so the product stays
  // far inside 64 bits for any screen width.
  return int((time - from) * (columns - 1) / (to - from));
}

int ColumnLayout::ColumnOfDay(std::int64_t day) const {
  if (ByWeek()) day = WeekOfDay(day) + 3;
  // Noon keeps the day clear of both its midnights. Day 0 at an offset of 32400 is 43200 - 32400 =
  // 10800 UTC.
  return ColumnOfTime(day * kSecondsPerDay + kSecondsPerDay / 2 - utcOffset);
}

void Append(std::vector<ChartColumn>& columns, const ChartColumn& column) {
  // Searched from the right, where challenges added in order of time belong. It stops at the
  // leftmost column not below the new one, so inserting there keeps the numbers ascending and
  // without duplicates.
  auto at = columns.end();
  while (at != columns.begin() && std::prev(at)->column >= column.column) --at;
  if (at == columns.end() || at->column != column.column) {
    columns.insert(at, column);
    return;
  }
  ChartColumn& same = *at;
  same.count += column.count;
  same.spread.low = std::min(same.spread.low, column.spread.low);
  same.spread.high = std::max(same.spread.high, column.spread.high);
  if (column.firstUtc < same.firstUtc) {
    same.firstUtc = column.firstUtc;
    same.spread.first = column.spread.first;
  }
  // On equal finishes the one added later counts as the last, while the first above stays. The
  // rolling average moves with the last value, as it belongs to that challenge.
  if (column.lastUtc >= same.lastUtc) {
    same.lastUtc = column.lastUtc;
    same.spread.last = column.spread.last;
    same.spread.rolling = column.spread.rolling;
  }
}

std::vector<ChartColumn> Rescaled(const std::vector<ChartColumn>& columns,
                                  const ColumnLayout& layout, int pixels) {
  std::vector<ChartColumn> rescaled;
  for (ChartColumn column : columns) {
    // Column 200 of 401 over 801 pixels goes to 200 * 800 / 400 = 400. With fewer pixels than
    // columns several land on one number, and Append joins them.
    column.column = layout.columns > 1
                        ? int(std::int64_t(column.column) * (pixels - 1) / (layout.columns - 1))
                        : 0;
    Append(rescaled, column);
  }
  return rescaled;
}

ColumnSeries::ColumnSeries(ColumnLayout layout) : layout_(layout) {}

std::size_t ColumnSeries::CourseIndex(const std::string& course) {
  for (std::size_t k = 0; k < courses_.size(); ++k)
    if (courses_[k].course == course) return k;
  courses_.push_back({course, {}});
  // Every measure's series gains the course together with `courses_`, so one index serves them
  // all.
  for (std::vector<CourseColumns>& series : series_) series.push_back({course, {}});
  return courses_.size() - 1;
}

void ColumnSeries::Put(std::size_t course, int column, std::uint32_t count, std::int64_t firstUtc,
                       std::int64_t lastUtc, const MeasureSpreads& spreads) {
  // Counted here, outside the loop, so a challenge is not counted once per measure.
  count_ += count;
  for (std::size_t m = 0; m < kMeasureCount; ++m)
    Append(series_[m][course].columns, {column, count, firstUtc, lastUtc, spreads[m]});
}

void ColumnSeries::Add(const ProgressChallenge& challenge) {
  const std::size_t course = CourseIndex(challenge.course);
  MeasureSpreads spreads;
  for (std::size_t m = 0; m < kMeasureCount; ++m) {
    const double value = MeasureOf(FiguresOf(challenge), kMeasures[m]);
    // Adding to the mean moves its window on, so it happens exactly once per challenge and
    // measure.
    spreads[m] = SpreadOf(value, courses_[course].means[m].Add(value));
  }
  // The day is taken with the challenge's own offset, not the axis's, to match the days the
  // history adds up.
  const int column =
      layout_.ByDay() ? layout_.ColumnOfDay(LocalDayOf(challenge.finishedUtc, challenge.utcOffset))
                      : layout_.ColumnOfTime(challenge.finishedUtc);
  Put(course, column, 1, challenge.finishedUtc, challenge.finishedUtc, spreads);
}

void ColumnSeries::Continue(const std::string& course,
                            const std::vector<ChallengeFigures>& recent) {
  CourseMeans& means = courses_[CourseIndex(course)];
  // Drops what earlier challenges left in the averages. The recent figures feed the means alone:
  // they make no column and do not raise the count.
  means.means = {};
  for (const ChallengeFigures& figures : recent)
    for (std::size_t m = 0; m < kMeasureCount; ++m)
      means.means[m].Add(MeasureOf(figures, kMeasures[m]));
}

// The day brings its rolling averages ready made, so `courses_` means are not advanced; challenges
// added after days need Continue first.
void ColumnSeries::AddDay(const ProgressDay& day) {
  Put(CourseIndex(day.course), layout_.ColumnOfDay(day.day), day.count, day.firstUtc, day.lastUtc,
      day.measures);
}

}  // namespace tamoro
