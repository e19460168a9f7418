// The client area of the main window: a white drawing surface that keeps
// what was drawn on it, the static text controls standing on it, and the
// keyboard input of the window.
//
// Pictures are drawn onto a persistent canvas at once and shown with the
// next screen update; the widget's own repaint only copies the canvas, so
// nothing drawn is lost when the window is covered. The canvas has the
// screen's pixel ratio, so pictures stay sharp on high-density screens.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>

#include "ui/widgets/static_text.h"
#include "ui/window/window_layout.h"

namespace tamoro {

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(QWidget* parent);

  TStatic& Cell(int cell) { return *cells_.at(cell); }
  TStatic& TimeValue() { return *timeValue_; }
  TStatic& MissValue() { return *missValue_; }
  TStatic& MessageText() { return *messageText_; }

  // Fills the whole canvas with white, the window colour.
  void Erase();
  // Draws the picture `name` at its own size with its top-left corner at `position`.
  void DrawPicture(const QString& name, QPoint position);

  // The canvas as drawn so far, at logical size.
  const QPixmap& Canvas() const { return canvas_; }

  // The cursor hand now stands at `x`: an input method shows what is being
  // composed, and its candidates, just below it.
  void SetTypingCursor(int x);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  // One character message: a code page 932 byte the user typed.
  void CharacterTyped(std::uint8_t code);

 protected:
  bool event(QEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TStatic* AddStatic(const QRect& place, const QString& text);
  void Deliver(const std::string& bytes);
  void MatchScreenPixelRatio();
  void ShowPreedit(const QString& text);
  QRect PreeditRect() const;

  std::array<TStatic*, layout::kCellCount> cells_{};
  TStatic* timeValue_ = nullptr;
  TStatic* missValue_ = nullptr;
  TStatic* messageText_ = nullptr;
  QPixmap canvas_;
  int typingCursorX_ = layout::CellRect(0).x();
  QLabel* preedit_ = nullptr;  // made at the first composition
};

}  // namespace tamoro
