// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/records_canvas.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "engine/practice_engine.h"
#include "engine/records_reading.h"
#include "ui/pictures/artwork.h"
#include "ui/popups/accessible_records_canvas.h"
#include "ui/popups/records_layout.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

void DrawTexts(QPainter& painter, const std::vector<PlacedText>& texts) {
  painter.setPen(Qt::black);
  int ascent = painter.fontMetrics().ascent();
  for (const PlacedText& placed : texts) {
    painter.drawText(placed.position + QPoint(0, ascent), FromCp932(placed.text));
  }
}

// The offset of the start of the line that holds `offset`.
int LineStartOf(const QString& text, int offset) {
  return offset <= 0 ? 0 : int(text.lastIndexOf(u'\n', offset - 1)) + 1;
}

int PreviousLineStart(const QString& text, int offset) {
  const int start = LineStartOf(text, offset);
  return start == 0 ? 0 : LineStartOf(text, start - 1);
}

// The start of the next line, or of the last line at its end.
int NextLineStart(const QString& text, int offset) {
  const int next = int(text.indexOf(u'\n', offset));
  return next < 0 ? LineStartOf(text, offset) : next + 1;
}

}  // namespace

RecordsCanvas::RecordsCanvas(QWidget* window, const PracticeEngine& engine,
                             const std::int16_t& view)
    : QWidget(window), engine_(engine), view_(view) {
  InstallAccessibleRecordsCanvas();
  // Focus arrives here with the window, so that a screen reader reads the text.
  setFocusPolicy(Qt::StrongFocus);
}

QString RecordsCanvas::ShownText() const {
  QStringList lines;
  for (const std::string& line :
       RecordsLines(engine_.Statistics().StatsTable, engine_.Statistics().CurrentUser, view_))
    lines << FromCp932(line);
  return lines.join(u'\n');
}

int RecordsCanvas::Caret() const { return std::clamp(caret_, 0, int(ShownText().size())); }

void RecordsCanvas::AnnounceText() {
  if (!QAccessible::isActive()) return;
  const QString text = ShownText();
  if (text == announced_) return;
  QAccessibleTextUpdateEvent updated(this, 0, announced_, text);
  QAccessible::updateAccessibility(&updated);
  announced_ = text;
  MoveCaret(0);
}

void RecordsCanvas::MoveCaret(int offset) {
  caret_ = offset;
  if (!QAccessible::isActive()) return;
  QAccessibleTextCursorEvent moved(this, offset);
  QAccessible::updateAccessibility(&moved);
}

// The arrow keys, Home and End move the caret by lines; every other key is
// left to the window, which ignores it.
void RecordsCanvas::keyPressEvent(QKeyEvent* event) {
  const QString text = ShownText();
  switch (event->key()) {
    case Qt::Key_Up:
      MoveCaret(PreviousLineStart(text, Caret()));
      break;
    case Qt::Key_Down:
      MoveCaret(NextLineStart(text, Caret()));
      break;
    case Qt::Key_Home:
      MoveCaret(0);
      break;
    case Qt::Key_End:
      MoveCaret(LineStartOf(text, int(text.size())));
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void RecordsCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (view_ == kBestTimeView) PaintBestTimes(painter);
  if (view_ == kMissRateView) PaintMissRates(painter);
}

void RecordsCanvas::PaintBestTimes(QPainter& painter) {
  DrawTexts(painter, BestTimePlacements(engine_.Statistics().StatsTable));
  qreal ratio = devicePixelRatioF();
  painter.save();
  painter.setClipRect(kCourseNamesArea);
  painter.drawPixmap(kCourseNamesArea.topLeft(), Picture(QStringLiteral("BITMAP_1"), ratio));
  painter.restore();
  painter.drawPixmap(kHeadingsPosition, Picture(QStringLiteral("BITMAP_2"), ratio));
}

void RecordsCanvas::PaintMissRates(QPainter& painter) {
  DrawTexts(painter, MissRatePlacements(engine_.Statistics().StatsTable));
}

}  // namespace tamoro
