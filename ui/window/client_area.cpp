/*
 * Turns keyboard and input method events into a stream of code page 932 bytes, and keeps the
 * window's picture in a pixmap. Key presses and committed text both end in Deliver, which emits
 * one signal per byte. Erase and DrawPicture change the canvas and request a repaint, and
 * paintEvent copies the exposed parts to the screen.
 */
#include "ui/window/client_area.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/pictures/artwork.h"
#include "ui/window/key_input.h"

namespace tamoro {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setFixedSize(layout::kClientSize);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Qt then doesn't clear the background before a repaint, which is sound because paintEvent
  // covers every exposed area from the canvas.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont textFont = font();
  textFont.setPixelSize(layout::kTextPixelSize);
  setFont(textFont);

  for (int i = 0; i < layout::kCellCount; ++i) cells_[i] = AddStatic(layout::CellRect(i), {});
  AddStatic(layout::kTimeLabel, QStringLiteral("TIME:"));
  timeValue_ = AddStatic(layout::kTimeValue, QStringLiteral("No Challenge"));
  AddStatic(layout::kMissLabel, QStringLiteral("MISS:"));
  missValue_ = AddStatic(layout::kMissValue, QStringLiteral("No Challenge"));
  messageText_ = AddStatic(layout::kMessageText, QStringLiteral("スペースキーでタイプ開始です。"));
  // Makes the canvas as well as whitening it: until this call it is a null pixmap, which can't be
  // painted on.
  Erase();
}

TStatic* ClientArea::AddStatic(const QRect& place, const QString& text) {
  auto* control = new TStatic(this);
  control->setGeometry(place);
  control->SetQtText(text);
  return control;
}

// A new pixmap starts with undefined contents, and the old drawing is dropped, so the caller has
// to fill it at once, as Erase does.
void ClientArea::MatchScreenPixelRatio() {
  const qreal ratio = devicePixelRatioF();
  if (!canvas_.isNull() && canvas_.devicePixelRatio() == ratio) return;
  canvas_ = QPixmap(layout::kClientSize * ratio);
  canvas_.setDevicePixelRatio(ratio);
}

void ClientArea::Erase() {
  MatchScreenPixelRatio();
  canvas_.fill(Qt::white);
  update();
}

void ClientArea::DrawPicture(const QString& name, QPoint position) {
  // The picture is taken at the canvas's ratio, not the screen's; the two can differ from a change
  // of screen until the next Erase.
  const QPixmap picture = Picture(name, canvas_.devicePixelRatio());
  QPainter painter(&canvas_);
  painter.drawPixmap(position, picture);
  update(QRect(position, PictureSize(name)));
}

void ClientArea::paintEvent(QPaintEvent* event) {
  // The source of a copy counts the canvas's device pixels.
  const qreal ratio = canvas_.devicePixelRatio();
  QPainter painter(this);
  for (const QRect& area : event->region()) {
    // At ratio 2, an area at x 10 that is 30 wide is copied from canvas pixel 20, 60 pixels wide.
    painter.drawPixmap(
        QRectF(area), canvas_,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
  }
}

// Every key that types a character goes to the window, Tab included, which
// would otherwise move the focus.
bool ClientArea::event(QEvent* event) {
  // Caught here because QWidget::event uses Tab for moving the focus before a key handler could
  // see it. Keys without bytes take the usual way below.
  if (event->type() == QEvent::KeyPress) {
    const std::string bytes = CharacterBytes(*static_cast<QKeyEvent*>(event));
    if (!bytes.empty()) {
      Deliver(bytes);
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void ClientArea::inputMethodEvent(QInputMethodEvent* event) {
  Deliver(CharacterBytes(*event));
  event->accept();
}

QVariant ClientArea::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return QRect(layout::kMessageText.topLeft(), QSize(1, layout::kTextPixelSize));
    default:
      return QWidget::inputMethodQuery(query);
  }
}

void ClientArea::Deliver(const std::string& bytes) {
  // The cast keeps codes above 127 positive where char is signed: byte 0xB1 goes out as 177, not
  // -79. A double-byte character makes two signals, lead byte first.
  for (char byte : bytes) emit CharacterTyped(static_cast<std::uint8_t>(byte));
}

}  // namespace tamoro
