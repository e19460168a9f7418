// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/chart_summary.h"

#include <algorithm>

#include "progress/decimal_text.h"
#include "progress/local_time.h"

namespace tamoro {

namespace {

// Turns the columns of a chart into the Japanese sentences a screen reader speaks. ChartSummary
// counts the challenges first and returns early on none, so LatestAndBest and TrendText can rely
// on finding a column. Figures are compared unrounded and shortened to one decimal only as text,
// except where TrendText asks whether two figures would sound the same. The three summaries share
// no state and depend only on their arguments.
bool Better(const ChartRow& chart, double value, double than) {
  return chart.lowerIsBetter ? value < than : value > than;
}

std::string DateText(std::int64_t time, std::int32_t utcOffset) {
  const CivilTime civil = LocalCivilTime(time, utcOffset);
  return std::to_string(civil.year) + "年" + std::to_string(civil.month) + "月" +
         std::to_string(civil.day) + "日";
}

// Points into the caller's series without owning them, so it holds only while those vectors stay
// unchanged. A null `column` means nothing has been found yet.
struct Found {
  const CourseColumns* series = nullptr;
  const ChartColumn* column = nullptr;
  double value = 0;
};

// The latest challenge of all the series, and the best (the first of equal
// ones from the left).
std::pair<Found, Found> LatestAndBest(const std::vector<CourseColumns>& series,
                                      const ChartRow& chart) {
  Found latest;
  Found best;
  for (const CourseColumns& one : series)
    for (const ChartColumn& column : one.columns) {
      // Strictly later, so of two courses with the same last finish the one earlier in `series` is
      // named.
      if (!latest.column || column.lastUtc > latest.column->lastUtc)
        latest = {&one, &column, column.spread.last};
      const double value = chart.lowerIsBetter ? column.spread.low : column.spread.high;
      // Equal values go to the column further left, whatever the order of the courses. Within one
      // column the course met first stays.
      if (!best.column || Better(chart, value, best.value) ||
          (value == best.value && column.column < best.column->column))
        best = {&one, &column, value};
    }
  return {latest, best};
}

std::uint32_t CountOf(const CourseColumns& one) {
  std::uint32_t count = 0;
  for (const ChartColumn& column : one.columns) count += column.count;
  return count;
}

// "Vexlaで50.2秒から45.1秒に下がり、良くなっています"; the first rolling
// average of a range is its first challenge's value.
std::string TrendText(const CourseColumns& one, const ChartRow& chart) {
  const std::string unit = chart.unit;
  // Needs at least one column, which ChartSummary makes sure of before it calls.
  const double firstValue = one.columns.front().spread.first;
  const double lastValue = one.columns.back().spread.rolling;
  const std::string first = OneDecimalText(firstValue);
  const std::string last = OneDecimalText(lastValue);
  std::string text = one.course + "で";
  // Asked before the texts are compared, so that a lone challenge is told as a single one and not
  // as an unchanged average.
  if (CountOf(one) == 1) return text + last + unit + "（1回だけ）";
  // The texts are compared, not the numbers: 50.21 and 50.24 both read "50.2", and would otherwise
  // be told as falling or rising from 50.2 to 50.2. Past this line the two values differ, so one
  // direction holds.
  if (first == last) return text + last + unit + "のまま変わっていません";
  return text + first + unit + "から" + last + unit +
         (lastValue > firstValue ? "に上がり、" : "に下がり、") +
         (Better(chart, lastValue, firstValue) ? "良くなっています" : "悪くなっています");
}

}  // namespace

std::string ChartSummary(const std::vector<CourseColumns>& series, const ChartRow& chart,
                         std::int64_t from, std::int64_t to, std::int32_t utcOffset) {
  std::size_t count = 0;
  for (const CourseColumns& one : series) count += CountOf(one);
  // Without a challenge `latest` and `best` would keep their null pointers, which the text below
  // reads through.
  if (count == 0) return {};
  const std::string unit = chart.unit;
  const auto [latest, best] = LatestAndBest(series, chart);
  const std::string first = DateText(from, utcOffset);
  const std::string last = DateText(to, utcOffset);
  std::string text = (first == last ? first + "に" : first + "から" + last + "までに") +
                     std::to_string(count) + "回のチャレンジ、最新は" + latest.series->course +
                     "の" + OneDecimalText(latest.value) + unit + "、最高は" + best.series->course +
                     "の" + OneDecimalText(best.value) + unit + "。移動平均は";
  bool firstCourse = true;
  for (const CourseColumns& one : series) {
    // A course can be listed without a column, as when only ColumnSeries::Continue has named it;
    // TrendText would then read the front of an empty vector. The flag, not the position, decides
    // the separator, because such courses are skipped.
    if (one.columns.empty()) continue;
    text += (firstCourse ? "" : "、") + TrendText(one, chart);
    firstCourse = false;
  }
  return text + "。";
}

std::string FarValuesSummary(const std::vector<std::vector<ChartColumn>>& pixels, double low,
                             double high, const ChartRow& chart) {
  int above = 0, below = 0;
  double highest = high, lowest = low;
  for (const std::vector<ChartColumn>& course : pixels)
    for (const ChartColumn& column : course) {
      // A value exactly on the edge is within the scale. One column can lie beyond both edges and
      // then counts once for each.
      if (column.spread.high > high) {
        ++above;
        highest = std::max(highest, column.spread.high);
      }
      if (column.spread.low < low) {
        ++below;
        lowest = std::min(lowest, column.spread.low);
      }
    }
  if (above == 0 && below == 0) return {};
  const std::string unit = chart.unit;
  auto edge = [&](const char* where, int count, const char* which, double value) {
    return std::string(where) + "の端に" + std::to_string(count) + "つ（" + which +
           OneDecimalText(value) + unit + "）";
  };
  std::string text = "目盛りの外の値を";
  if (above > 0) text += edge("上", above, "最大", highest);
  if (above > 0 && below > 0) text += "、";
  if (below > 0) text += edge("下", below, "最小", lowest);
  return text + "の印で示しています。";
}

std::string StepsSummary(const CourseSteps& steps, std::int64_t from, std::int64_t to) {
  // Counts steps, not characters: a step that brought several keys is one dotted line.
  const auto count =
      std::count_if(steps.steps.begin(), steps.steps.end(), [&](const CourseSteps::Step& step) {
        return step.finishedUtc >= from && step.finishedUtc <= to;
      });
  if (count == 0) return {};
  return steps.course + "でキーが増えた" + std::to_string(count) + "回を点線で示しています。";
}

}  // namespace tamoro
