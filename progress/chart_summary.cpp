// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/chart_summary.h"

#include "progress/decimal_text.h"
#include "progress/local_time.h"

namespace tamoro {

namespace {

// Builds the spoken summary of a chart in one pass over the points and one over the courses.
// ChartSummary counts the points, lets LatestAndBest pick two of them, and then appends one
// TrendText clause per course. UnitOf and Better hold what differs between measures, so the
// sentence code is shared. The numbers go through OneDecimalText, and the trend is judged partly
// on that rounded text.
const char* UnitOf(Measure measure) {
  switch (measure) {
    case Measure::Seconds:
      return "秒";
    case Measure::CharactersPerMinute:
      return "文字/分";
    case Measure::Accuracy:
      return "%";
  }
  return "";
}

// A shorter time is better; a higher speed or accuracy is.
bool Better(Measure measure, double value, double than) {
  return measure == Measure::Seconds ? value < than : value > than;
}

std::string DateText(std::int64_t time, std::int32_t utcOffset) {
  const CivilTime civil = LocalCivilTime(time, utcOffset);
  return std::to_string(civil.year) + "年" + std::to_string(civil.month) + "月" +
         std::to_string(civil.day) + "日";
}

// Points into the caller's series without owning anything, so it is valid while those vectors stay
// unchanged. Both pointers are null until a point is found.
struct Found {
  const CourseSeries* series = nullptr;
  const SeriesPoint* point = nullptr;
};

// The latest point of all the series, and the best; the earlier of equal ones.
std::pair<Found, Found> LatestAndBest(const std::vector<CourseSeries>& series, Measure measure) {
  Found latest;
  Found best;
  for (const CourseSeries& one : series)
    for (const SeriesPoint& point : one.points) {
      if (!latest.point || point.time > latest.point->time) latest = {&one, &point};
      // Equal values need the time check because points are grouped by course, so one met later in
      // the loop may have finished earlier.
      if (!best.point || Better(measure, point.value, best.point->value) ||
          (point.value == best.point->value && point.time < best.point->time))
        best = {&one, &point};
    }
  return {latest, best};
}

// "Vexlaで50.2秒から45.1秒に下がり、良くなっています"
std::string TrendText(const CourseSeries& one, Measure measure) {
  const std::string unit = UnitOf(measure);
  const std::string first = OneDecimalText(one.points.front().rolling);
  const std::string last = OneDecimalText(one.points.back().rolling);
  std::string text = one.course + "で";
  if (one.points.size() == 1) return text + last + unit + "（1回だけ）";
  // Compares the texts, not the numbers: averages of 50.02 and 49.98 both read "50", and saying
  // that 50 fell to 50 would make no sense.
  if (first == last) return text + last + unit + "のまま変わっていません";
  const bool rose = one.points.back().rolling > one.points.front().rolling;
  // Kept apart from the direction, since a fall is good for seconds and bad for speed or accuracy.
  const bool better = Better(measure, one.points.back().rolling, one.points.front().rolling);
  return text + first + unit + "から" + last + unit + (rose ? "に上がり、" : "に下がり、") +
         (better ? "良くなっています" : "悪くなっています");
}

}  // namespace

// `from` and `to` supply the dates alone; points outside them are not filtered out and would be
// counted.
std::string ChartSummary(const std::vector<CourseSeries>& series, Measure measure,
                         std::int64_t from, std::int64_t to, std::int32_t utcOffset) {
  std::size_t count = 0;
  for (const CourseSeries& one : series) count += one.points.size();
  // Must come before LatestAndBest is used, whose pointers stay null without a point.
  if (count == 0) return {};
  const std::string unit = UnitOf(measure);
  const auto [latest, best] = LatestAndBest(series, measure);
  const std::string first = DateText(from, utcOffset);
  const std::string last = DateText(to, utcOffset);
  std::string text = (first == last ? first + "に" : first + "から" + last + "までに") +
                     std::to_string(count) + "回のチャレンジ、最新は" + latest.series->course +
                     "の" + OneDecimalText(latest.point->value) + unit + "、最高は" +
                     best.series->course + "の" + OneDecimalText(best.point->value) + unit +
                     "。移動平均は";
  // TrendText reads the first and last point, so each series here must hold at least one, as those
  // of SeriesByCourse do.
  for (std::size_t i = 0; i < series.size(); ++i)
    text += (i > 0 ? "、" : "") + TrendText(series[i], measure);
  return text + "。";
}

}  // namespace tamoro
