// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/keyboard_window.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "ui/pictures/artwork.h"
#include "ui/popups/key_guide.h"
#include "ui/popups/lesson_key_marks.h"
#include "ui/widgets/frame_placement.h"

namespace tamoro {

namespace {

// With no menu bar this leaves a client area of 583 x 274: 585 - 2 * 1 wide, and 295 - 2 * 1 - 19
// high.
constexpr QSize kOuterSize{585, 295};

}  // namespace

TKeyboardWindow::TKeyboardWindow(QWidget* mainWindow)
    : TPopupWindow(mainWindow, QStringLiteral("キーボード")) {
  setFixedSize(ClientSizeOf(kOuterSize, 0));
  PlaceFrame();
}

void TKeyboardWindow::ShowNextCharacter(std::optional<std::uint8_t> code) {
  if (code == next_) return;
  // The old key's area has to be marked before next_ is overwritten, or its outline and finger
  // label would stay on the chart.
  if (next_) update(KeyGuideArea(*next_));
  next_ = code;
  if (next_) update(KeyGuideArea(*next_));
  // Sent after next_ has changed, because Description() builds its words from next_ when a reader
  // asks for them.
  if (QAccessible::isActive()) {
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
}

void TKeyboardWindow::ShowLessonKeys(std::optional<lessons::LessonKeys> keys) {
  if (keys == lessonKeys_) return;
  lessonKeys_ = std::move(keys);
  // The whole window, since a new lesson can turn keys grey or back to colour anywhere on the
  // chart.
  update();
}

void TKeyboardWindow::PlaceBeside(const QWidget& mainWindow, const QRect& practiceRow) {
  const QScreen* screen = mainWindow.screen();
  if (!screen) return;
  PlaceFrame(BesideFramePosition(mainWindow.frameGeometry(), frameGeometry().size(),
                                 screen->availableGeometry(), practiceRow));
}

// The chart in grey, made once per pixel ratio.
const QPixmap& TKeyboardWindow::GreyChart(const QPixmap& chart) {
  // The ratio alone decides whether the copy is stale, which holds as long as each call passes the
  // same picture.
  if (greyChart_.isNull() || greyChart_.devicePixelRatio() != chart.devicePixelRatio()) {
    greyChart_ = QPixmap::fromImage(chart.toImage().convertToFormat(QImage::Format_Grayscale8));
    greyChart_.setDevicePixelRatio(chart.devicePixelRatio());
  }
  return greyChart_;
}

QString TKeyboardWindow::Description() const { return next_ ? KeyGuideText(*next_) : QString(); }

// The chart unscaled from the client's top-left corner, cut where the client
// area ends; white below its last row. A lesson's marks and the guide go
// over it.
void TKeyboardWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  const QPixmap chart = Picture(QStringLiteral("BITMAP_KEYBORD"), devicePixelRatioF());
  const qreal ratio = chart.devicePixelRatio();
  for (const QRect& part : event->region()) {
    // Source rectangles count the pixmap's own pixels: at ratio 2, a part at (10, 20) of 30 x 40
    // reads from (20, 40), 60 x 80.
    const QRectF source(part.topLeft() * ratio, part.size() * ratio);
    painter.drawPixmap(QRectF(part), chart, source);
  }
  // Marks come first: the grey copies of locked keys would otherwise cover the guide's outline.
  if (lessonKeys_) PaintLessonKeyMarks(painter, *lessonKeys_, GreyChart(chart));
  if (next_) PaintKeyGuide(painter, *next_);
}

}  // namespace tamoro
