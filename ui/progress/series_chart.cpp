// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/series_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <limits>

#include "progress/axis_ticks.h"
#include "progress/chart_columns.h"
#include "progress/chart_summary.h"

namespace tamoro {

namespace {

constexpr int kLeftMargin = 44;  // room for the value labels
constexpr int kRightMargin = 10;
constexpr int kTopMargin = 30;     // at least, for the title and the legend
constexpr int kBottomMargin = 20;  // the date labels
constexpr int kMaxValueSteps = 5;
constexpr int kPixelsPerDateLabel = 64;
// Between the frame and the ends of both axes, so that a point at the start
// or end of the range, or at the top or bottom of the scale, shows whole.
constexpr int kPointInset = 3;

// Lowest and highest of every value and rolling average drawn.
std::pair<double, double> ValueExtent(const std::vector<CourseSeries>& series) {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
  for (const CourseSeries& one : series)
    for (const SeriesPoint& point : one.points) {
      low = std::min({low, point.value, point.rolling});
      high = std::max({high, point.value, point.rolling});
    }
  return {low, high};
}

// The height of `value` in `plot` on a scale from `low` to `high`.
double YOf(const QRect& plot, double value, double low, double high) {
  return plot.bottom() - (value - low) / (high - low) * plot.height();
}

}  // namespace

QColor CourseColour(std::size_t index) {
  static const std::array<QColor, 6> colours{QColor(0x1f, 0x5f, 0xbf), QColor(0xd0, 0x60, 0x10),
                                             QColor(0x20, 0x90, 0x40), QColor(0xa0, 0x20, 0x90),
                                             QColor(0x90, 0x70, 0x10), QColor(0x10, 0x90, 0xa0)};
  return colours[index % colours.size()];
}

SeriesChart::SeriesChart(const QString& title, Measure measure, QWidget* parent)
    : QWidget(parent), title_(title), measure_(measure) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(title);
  // Tab reaches the chart, so that a screen reader says its description;
  // nothing painted shows the focus.
  setFocusPolicy(Qt::TabFocus);
}

void SeriesChart::SetSeries(std::vector<CourseSeries> series, std::int64_t from, std::int64_t to,
                            std::int32_t utcOffset) {
  series_ = std::move(series);
  from_ = from;
  to_ = std::max(to, from + 1);
  utcOffset_ = utcOffset;
  setAccessibleDescription(
      QString::fromStdString(ChartSummary(series_, measure_, from_, to_, utcOffset_)));
  update();
}

QRect SeriesChart::PlotArea(int top) const {
  return rect().adjusted(kLeftMargin, top, -kRightMargin, -kBottomMargin);
}

void SeriesChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QFontMetrics metrics = painter.fontMetrics();
  painter.setPen(Qt::black);
  painter.drawText(QPoint(4, metrics.ascent() + 2), title_);
  const QRect plot = PlotArea(std::max(kTopMargin, DrawLegend(painter) + 8));
  const QRect axes = plot.adjusted(kPointInset, kPointInset, -kPointInset, -kPointInset);

  auto [lowest, highest] = ValueExtent(series_);
  if (series_.empty()) lowest = highest = 0;
  const ValueScale scale = NiceScale(lowest, highest, kMaxValueSteps);
  for (const ValueTick& tick : ValueTicks(scale)) {
    int y = int(YOf(axes, tick.value, scale.low, scale.high));
    painter.setPen(QColor(0xe0, 0xe0, 0xe0));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(Qt::black);
    QString label = QString::fromStdString(tick.label);
    painter.drawText(QRect(0, y - metrics.height() / 2, kLeftMargin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, label);
  }
  for (const TimeTick& tick :
       DateTicks(from_, to_, utcOffset_, std::max(2, axes.width() / kPixelsPerDateLabel))) {
    int x = axes.left() + ColumnOf(tick.time, from_, to_, axes.width());
    painter.setPen(QColor(0xe0, 0xe0, 0xe0));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x - metrics.horizontalAdvance(QString::fromStdString(tick.label)) / 2,
                            plot.bottom() + metrics.ascent() + 3),
                     QString::fromStdString(tick.label));
  }
  painter.setPen(Qt::black);
  painter.drawRect(plot.adjusted(0, 0, -1, -1));

  painter.setClipRect(plot);
  for (std::size_t k = 0; k < series_.size(); ++k)
    DrawSeries(painter, axes, series_[k], CourseColour(k), scale.low, scale.high);
}

std::vector<LegendPlace> PlaceLegend(const std::vector<int>& widths, int gap, int firstLeft,
                                     int left, int right) {
  std::vector<LegendPlace> places(widths.size());
  std::size_t rowStart = 0;
  int row = 0, rowWidth = 0;
  auto alignRow = [&](std::size_t end) {
    for (int x = right - rowWidth; rowStart < end; x += widths[rowStart++] + gap)
      places[rowStart] = {x, row};
  };
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const int wider = rowWidth + (k > rowStart ? gap : 0) + widths[k];
    if (k > rowStart && wider > right - (row == 0 ? firstLeft : left)) {
      alignRow(k);
      ++row;
      rowWidth = widths[k];
    } else {
      rowWidth = wider;
    }
  }
  alignRow(widths.size());
  return places;
}

// The courses right-aligned from the top right corner, beside the title and
// in further rows below it where they do not fit; returns the bottom of the
// last row.
int SeriesChart::DrawLegend(QPainter& painter) const {
  const QFontMetrics metrics = painter.fontMetrics();
  std::vector<int> widths;
  for (const CourseSeries& series : series_)
    widths.push_back(14 + metrics.horizontalAdvance(QString::fromStdString(series.course)));
  const std::vector<LegendPlace> places = PlaceLegend(
      widths, 12, 4 + metrics.horizontalAdvance(title_) + 12, 4, width() - kRightMargin);
  int bottom = 2 + metrics.height();
  for (std::size_t k = 0; k < series_.size(); ++k) {
    const int y = 2 + places[k].row * metrics.height();
    painter.fillRect(QRect(places[k].x, y + metrics.ascent() / 2 - 4, 10, 10), CourseColour(k));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(places[k].x + 14, y + metrics.ascent()),
                     QString::fromStdString(series_[k].course));
    bottom = y + metrics.height();
  }
  return bottom;
}

// Each occupied pixel column: a stroke from its lowest to its highest
// value, and the rolling average joined from column to column.
void SeriesChart::DrawSeries(QPainter& painter, const QRect& axes, const CourseSeries& series,
                             const QColor& colour, double low, double high) const {
  std::vector<ChartColumn> columns = ReduceToColumns(series.points, from_, to_, axes.width());
  QColor light = colour;
  light.setAlpha(150);
  for (const ChartColumn& column : columns) {
    int x = axes.left() + column.column;
    int top = int(YOf(axes, column.high, low, high));
    int bottom = int(YOf(axes, column.low, low, high));
    painter.fillRect(QRect(x - 1, top - 1, 3, bottom - top + 3), light);
  }
  QPainterPath rolling;
  for (const ChartColumn& column : columns) {
    QPointF at(axes.left() + column.column, YOf(axes, column.rolling, low, high));
    if (rolling.elementCount() == 0)
      rolling.moveTo(at);
    else
      rolling.lineTo(at);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour.darker(130), 2));
  painter.drawPath(rolling);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace tamoro
