// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/chart_summary.h"

#include "progress/decimal_text.h"
#include "progress/local_time.h"

namespace tamoro {

namespace {

bool Better(const ChartRow& chart, double value, double than) {
  return chart.lowerIsBetter ? value < than : value > than;
}

std::string DateText(std::int64_t time, std::int32_t utcOffset) {
  const CivilTime civil = LocalCivilTime(time, utcOffset);
  return std::to_string(civil.year) + "年" + std::to_string(civil.month) + "月" +
         std::to_string(civil.day) + "日";
}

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
      if (!latest.column || column.lastUtc > latest.column->lastUtc)
        latest = {&one, &column, column.spread.last};
      const double value = chart.lowerIsBetter ? column.spread.low : column.spread.high;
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
  const double firstValue = one.columns.front().spread.first;
  const double lastValue = one.columns.back().spread.rolling;
  const std::string first = OneDecimalText(firstValue);
  const std::string last = OneDecimalText(lastValue);
  std::string text = one.course + "で";
  if (CountOf(one) == 1) return text + last + unit + "（1回だけ）";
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
    if (one.columns.empty()) continue;
    text += (firstCourse ? "" : "、") + TrendText(one, chart);
    firstCourse = false;
  }
  return text + "。";
}

}  // namespace tamoro
