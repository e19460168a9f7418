// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart of one measure over the calendar: a point for every challenge,
// coloured by its course, and each course's rolling average as a line,
// under a title and a legend of the courses. Drawn column by column of
// pixels (progress/chart_columns.h), so a long history costs no more to
// paint than a short one. A screen reader finds it named by its title,
// described in two sentences (progress/chart_summary.h).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "progress/course_series.h"

namespace tamoro {

// The colour of the n-th course of the window, the same in every chart.
QColor CourseColour(std::size_t index);

// Where each entry of a legend goes, entries `widths` wide and `gap` apart:
// in their order, as many as fit on a row between `firstLeft` (beside the
// title) and `right`, the rest on further rows from `left`, every row
// right-aligned at `right`, so that the legend reads in the courses' order.
struct LegendPlace {
  int x = 0;
  int row = 0;
};
std::vector<LegendPlace> PlaceLegend(const std::vector<int>& widths, int gap, int firstLeft,
                                     int left, int right);

class SeriesChart : public QWidget {
 public:
  // `series` will be of `measure`.
  SeriesChart(const QString& title, Measure measure, QWidget* parent);

  // `from` and `to` are the ends of the time axis (seconds since the
  // epoch), its dates shown at `utcOffset`. Describes the chart anew.
  void SetSeries(std::vector<CourseSeries> series, std::int64_t from, std::int64_t to,
                 std::int32_t utcOffset);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PlotArea(int top) const;
  int DrawLegend(QPainter& painter) const;
  void DrawSeries(QPainter& painter, const QRect& axes, const CourseSeries& series,
                  const QColor& colour, double low, double high) const;

  QString title_;
  Measure measure_;
  std::vector<CourseSeries> series_;
  std::int64_t from_ = 0;
  std::int64_t to_ = 1;
  std::int32_t utcOffset_ = 0;
};

}  // namespace tamoro
