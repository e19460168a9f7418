// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart of one measure over the calendar: a point for every challenge,
// coloured by its course, and each course's rolling average as a line,
// under a title and a legend of the courses. Drawn column by column of
// pixels (progress/column_series.h), so a long history costs no more to
// paint than a short one; a challenge with no other of its course nearby
// gets a round mark drawn over every series, so that a lone one is seen.
// The scale follows the bulk of the values (progress/bulk_extent.h); a
// value beyond it is marked at the edge with its figure.
// The steps of the lessons (a key learnt, after which the times rise) are
// dotted lines across the chart in the lessons' colour, the new keys on top.
// A screen reader finds it named by its title, described in two sentences
// (progress/chart_summary.h).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "progress/axis_ticks.h"
#include "progress/chart_rows.h"
#include "progress/column_series.h"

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
  SeriesChart(const ChartRow& row, QWidget* parent);

  // Draws the row's measure of `series` (none: nullptr) and the steps of
  // its lessons, both the caller's; the layout gives the time axis.
  // Describes the chart anew.
  void SetSeries(const ColumnSeries* series, const CourseSteps* steps);
  // The series has changed.
  void SeriesChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PlotArea(int top) const;
  const std::vector<CourseColumns>& Courses() const;
  // The lessons' series when the chart shows it, else nullptr.
  const CourseColumns* Lessons() const;
  // Describes the chart with the far values as they were just drawn.
  void DescribeFarValues(const std::string& farValues);
  int DrawLegend(QPainter& painter) const;
  void DrawAxes(QPainter& painter, const QRect& plot, const QRect& axes,
                const ValueScale& scale) const;
  void DrawSteps(QPainter& painter, const QRect& plot, const QRect& axes) const;
  void DrawFarValues(QPainter& painter, const QRect& axes,
                     const std::vector<std::vector<ChartColumn>>& pixels,
                     const ValueScale& scale) const;

  const ChartRow& row_;
  QString title_;
  const ColumnSeries* series_ = nullptr;
  const CourseSteps* steps_ = nullptr;
  std::string summary_;  // of the series and the steps, UTF-8
};

}  // namespace tamoro
