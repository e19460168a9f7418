// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/series_chart.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <limits>

#include "progress/axis_ticks.h"
#include "progress/bulk_extent.h"
#include "progress/chart_summary.h"
#include "progress/decimal_text.h"
#include "ui/widgets/qt_text.h"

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

// A challenge with no other of its course this many pixels to either side
// gets a mark of its own.
constexpr int kLoneReach = 12;
constexpr int kMarkRadius = 4;
constexpr qreal kStrokeOpacity = 150 / 255.0;

using PixelSeries = std::vector<std::vector<ChartColumn>>;

// A value beyond the scale is marked at the edge, its figure beside the
// mark where no other figure stands this near.
constexpr int kFarFigureGap = 48;
constexpr int kFarMarkSize = 5;

// The height of `value` in `plot` on a scale from `low` to `high`.
double YOf(const QRect& plot, double value, double low, double high) {
  return plot.bottom() - (value - low) / (high - low) * plot.height();
}

// The pixels of a course's strokes, one 3 px wide around each column from
// a pixel over its highest value to a pixel under its lowest, as the fewest
// rectangles that never cover a pixel twice: strokes of neighbouring
// columns overlap two pixels in three, and filling each whole cost most of
// the chart's paint at years of history.
template <typename XOf, typename YOf>
std::vector<QRect> StrokeCover(const std::vector<ChartColumn>& columns, XOf xOf, YOf yOf) {
  struct Span {
    int x, top, bottom;  // one pixel column, bottom included
  };
  std::vector<Span> spans;
  spans.reserve(columns.size() * 3);
  for (const ChartColumn& column : columns) {
    const int top = int(yOf(column.spread.high)) - 1;
    const int bottom = int(yOf(column.spread.low)) + 1;
    for (int dx = -1; dx <= 1; ++dx) spans.push_back({xOf(column) + dx, top, bottom});
  }
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.x != b.x ? a.x < b.x : a.top < b.top; });
  std::vector<Span> merged;  // per pixel column, apart and in order
  for (const Span& s : spans) {
    if (!merged.empty() && merged.back().x == s.x && s.top <= merged.back().bottom + 1)
      merged.back().bottom = std::max(merged.back().bottom, s.bottom);
    else
      merged.push_back(s);
  }
  std::vector<QRect> cover;  // runs of pixel columns with the same span
  for (const Span& s : merged) {
    if (!cover.empty() && cover.back().right() + 1 == s.x && cover.back().top() == s.top &&
        cover.back().bottom() == s.bottom)
      cover.back().setRight(s.x);
    else
      cover.emplace_back(QPoint(s.x, s.top), QPoint(s.x, s.bottom));
  }
  return cover;
}

}  // namespace

QColor CourseColour(std::size_t index) {
  static const std::array<QColor, 6> colours{QColor(0x1f, 0x5f, 0xbf), QColor(0xd0, 0x60, 0x10),
                                             QColor(0x20, 0x90, 0x40), QColor(0xa0, 0x20, 0x90),
                                             QColor(0x90, 0x70, 0x10), QColor(0x10, 0x90, 0xa0)};
  return colours[index % colours.size()];
}

SeriesChart::SeriesChart(const ChartRow& row, QWidget* parent)
    : QWidget(parent), row_(row), title_(QString::fromUtf8(row.title)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(title_);
  // Tab reaches the chart, so that a screen reader says its description;
  // nothing painted shows the focus.
  setFocusPolicy(Qt::TabFocus);
}

void SeriesChart::SetSeries(const ColumnSeries* series, const CourseSteps* steps) {
  series_ = series;
  steps_ = steps;
  SeriesChanged();
}

// The far values depend on the chart's width: they are added to the
// description as the chart is painted.
void SeriesChart::SeriesChanged() {
  summary_.clear();
  if (series_) {
    const ColumnLayout& layout = series_->Layout();
    summary_ = ChartSummary(Courses(), row_, layout.from, layout.to, layout.utcOffset);
    if (Lessons()) summary_ += StepsSummary(*steps_, layout.from, layout.to);
  }
  setAccessibleDescription(QString::fromStdString(summary_));
  update();
}

void SeriesChart::DescribeFarValues(const std::string& farValues) {
  const QString description = QString::fromStdString(summary_ + farValues);
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

const CourseColumns* SeriesChart::Lessons() const {
  if (!steps_) return nullptr;
  const std::vector<CourseColumns>& courses = Courses();
  const auto lessons = std::find_if(courses.begin(), courses.end(), [this](const CourseColumns& c) {
    return c.course == steps_->course && !c.columns.empty();
  });
  return lessons == courses.end() ? nullptr : &*lessons;
}

const std::vector<CourseColumns>& SeriesChart::Courses() const {
  static const std::vector<CourseColumns> none;
  return series_ ? series_->Of(row_.measure) : none;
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

  PixelSeries pixels;
  for (const CourseColumns& course : Courses())
    pixels.push_back(Rescaled(course.columns, series_->Layout(), axes.width()));
  const Extent bulk = BulkExtent(pixels);
  const ValueScale scale = NiceScale(bulk.low, bulk.high, kMaxValueSteps);
  DrawAxes(painter, plot, axes, scale);
  // A chart squeezed below its margins has no room for a point.
  if (axes.width() < 2 || axes.height() < 2) return;

  painter.setClipRect(plot);
  auto xOf = [&](const ChartColumn& column) { return axes.left() + column.column; };
  auto yOf = [&](double value) { return YOf(axes, value, scale.low, scale.high); };
  // Each course's strokes are drawn opaque on a layer of their own, laid
  // over the chart translucent at once: a translucent stroke of each
  // column, a few pixels wide, costs a blend per row of pixels, a tenth
  // of a second for a chart of years.
  const qreal ratio = painter.device()->devicePixelRatioF();
  QImage layer((QSizeF(plot.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    layer.fill(Qt::transparent);
    QPainter strokes(&layer);
    strokes.translate(-plot.topLeft());
    for (const QRect& r : StrokeCover(pixels[k], xOf, yOf)) strokes.fillRect(r, CourseColour(k));
    strokes.end();
    painter.setOpacity(kStrokeOpacity);
    painter.drawImage(plot.topLeft(), layer);
    painter.setOpacity(1);
  }
  // The rolling averages as lines of one segment each, their ends flat:
  // the antialiased stroke of a polyline fills its outline as one shape,
  // which for a jagged line of hundreds of points costs five times as
  // much (6.5 ms for a chart of years), and round or square ends still
  // more.
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    std::vector<QLineF> rolling;
    for (std::size_t i = 1; i < pixels[k].size(); ++i)
      rolling.emplace_back(xOf(pixels[k][i - 1]), yOf(pixels[k][i - 1].spread.rolling),
                           xOf(pixels[k][i]), yOf(pixels[k][i].spread.rolling));
    painter.setPen(QPen(CourseColour(k).darker(130), 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(rolling.data(), int(rolling.size()));
  }
  DrawSteps(painter, plot, axes);
  // Over every series: the challenges with none of their course nearby.
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    const std::vector<ChartColumn>& columns = pixels[k];
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const bool nearLeft = i > 0 && columns[i].column - columns[i - 1].column <= kLoneReach;
      const bool nearRight =
          i + 1 < columns.size() && columns[i + 1].column - columns[i].column <= kLoneReach;
      if (nearLeft || nearRight) continue;
      painter.setPen(QPen(Qt::white, 1.5));
      painter.setBrush(CourseColour(k));
      const double y =
          std::clamp(yOf(columns[i].spread.last), double(axes.top()), double(axes.bottom()));
      painter.drawEllipse(QPointF(xOf(columns[i]), y), kMarkRadius, kMarkRadius);
    }
  }
  DrawFarValues(painter, axes, pixels, scale);
  DescribeFarValues(FarValuesSummary(pixels, scale.low, scale.high, row_));
}

// A dotted line for each step of the lessons in the range, while the chart
// shows the lessons, with the keys it brought where they do not run into
// those of the step before.
void SeriesChart::DrawSteps(QPainter& painter, const QRect& plot, const QRect& axes) const {
  const CourseColumns* lessons = Lessons();
  if (!lessons) return;
  const QColor colour = CourseColour(std::size_t(lessons - Courses().data()));
  const ColumnLayout& layout = series_->Layout();
  const ColumnLayout pixels{layout.from, layout.to, axes.width(), layout.utcOffset};
  const QFontMetrics metrics = painter.fontMetrics();
  int labelEnd = std::numeric_limits<int>::min();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const CourseSteps::Step& step : steps_->steps) {
    if (step.finishedUtc < layout.from || step.finishedUtc > layout.to) continue;
    const int x = axes.left() + pixels.ColumnOfTime(step.finishedUtc);
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    const QString keys = FromCp932(step.keys);
    if (x + 2 <= labelEnd) continue;
    painter.setPen(colour.darker(130));
    painter.drawText(QPoint(x + 2, plot.top() + metrics.ascent()), keys);
    labelEnd = x + 2 + metrics.horizontalAdvance(keys) + 4;
  }
  painter.restore();
}

// A triangle at the top or bottom edge for each column whose highest or
// lowest value lies beyond the scale, pointing the way it lies, with the
// figure beside it.
void SeriesChart::DrawFarValues(QPainter& painter, const QRect& axes,
                                const std::vector<std::vector<ChartColumn>>& pixels,
                                const ValueScale& scale) const {
  const QFontMetrics metrics = painter.fontMetrics();
  int lastTopFigure = -kFarFigureGap, lastBottomFigure = -kFarFigureGap;
  auto mark = [&](int x, bool above, double value, const QColor& colour, int& lastFigure) {
    const int edge = above ? axes.top() : axes.bottom();
    const int tip = above ? -kFarMarkSize : kFarMarkSize;
    const QPointF triangle[] = {QPointF(x, edge + tip), QPointF(x - kFarMarkSize, edge),
                                QPointF(x + kFarMarkSize, edge)};
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(colour);
    painter.drawPolygon(triangle, 3);
    if (x - lastFigure < kFarFigureGap) return;
    lastFigure = x;
    const QString figure = QString::fromStdString(OneDecimalText(value));
    const int textX =
        std::min(x + kFarMarkSize + 2, axes.right() - metrics.horizontalAdvance(figure));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(textX, above ? edge + metrics.ascent() : edge - 2), figure);
  };
  for (std::size_t k = 0; k < pixels.size(); ++k)
    for (const ChartColumn& column : pixels[k]) {
      const int x = axes.left() + column.column;
      if (column.spread.high > scale.high)
        mark(x, true, column.spread.high, CourseColour(k), lastTopFigure);
      if (column.spread.low < scale.low)
        mark(x, false, column.spread.low, CourseColour(k), lastBottomFigure);
    }
}

// The grid, the value and date labels and the frame.
void SeriesChart::DrawAxes(QPainter& painter, const QRect& plot, const QRect& axes,
                           const ValueScale& scale) const {
  const QFontMetrics metrics = painter.fontMetrics();
  for (const ValueTick& tick : ValueTicks(scale)) {
    int y = int(YOf(axes, tick.value, scale.low, scale.high));
    painter.setPen(QColor(0xe0, 0xe0, 0xe0));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(Qt::black);
    QString label = QString::fromStdString(tick.label);
    painter.drawText(QRect(0, y - metrics.height() / 2, kLeftMargin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, label);
  }
  if (series_) {
    const ColumnLayout& layout = series_->Layout();
    const ColumnLayout pixels{layout.from, layout.to, axes.width(), layout.utcOffset};
    for (const TimeTick& tick : DateTicks(layout.from, layout.to, layout.utcOffset,
                                          std::max(2, axes.width() / kPixelsPerDateLabel))) {
      int x = axes.left() + pixels.ColumnOfTime(tick.time);
      painter.setPen(QColor(0xe0, 0xe0, 0xe0));
      painter.drawLine(x, plot.top(), x, plot.bottom());
      painter.setPen(Qt::black);
      const QString label = QString::fromStdString(tick.label);
      painter.drawText(
          QPoint(x - metrics.horizontalAdvance(label) / 2, plot.bottom() + metrics.ascent() + 3),
          label);
    }
  }
  painter.setPen(Qt::black);
  painter.drawRect(plot.adjusted(0, 0, -1, -1));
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
  const std::vector<CourseColumns>& courses = Courses();
  std::vector<int> widths;
  for (const CourseColumns& course : courses)
    widths.push_back(14 + metrics.horizontalAdvance(QString::fromStdString(course.course)));
  const std::vector<LegendPlace> places = PlaceLegend(
      widths, 12, 4 + metrics.horizontalAdvance(title_) + 12, 4, width() - kRightMargin);
  int bottom = 2 + metrics.height();
  for (std::size_t k = 0; k < courses.size(); ++k) {
    const int y = 2 + places[k].row * metrics.height();
    painter.fillRect(QRect(places[k].x, y + metrics.ascent() / 2 - 4, 10, 10), CourseColour(k));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(places[k].x + 14, y + metrics.ascent()),
                     QString::fromStdString(courses[k].course));
    bottom = y + metrics.height();
  }
  return bottom;
}

}  // namespace tamoro
