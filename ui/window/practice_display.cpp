/*
 * Passes what the engine wants shown on to the client area's text controls and canvas, and to the
 * window's caption. It holds references only, so window and client area must outlive it.
 */
#include "ui/window/practice_display.h"

#include "ui/widgets/qt_text.h"

namespace tamoro {

QtPracticeDisplay::QtPracticeDisplay(QWidget& window, ClientArea& client)
    : window_(window), client_(client) {}

void QtPracticeDisplay::SetCellText(int cell, const std::string& text) {
  // A cell number outside the line is ignored; Cell would throw for it.
  if (cell >= 0 && cell < layout::kCellCount) client_.Cell(cell).SetText(text);
}

void QtPracticeDisplay::SetTimeText(const std::string& text) { client_.TimeValue().SetText(text); }

void QtPracticeDisplay::SetMissText(const std::string& text) { client_.MissValue().SetText(text); }

void QtPracticeDisplay::SetMessageText(const std::string& text) {
  client_.MessageText().SetText(text);
}

void QtPracticeDisplay::SetCaption(const std::string& before, const std::string& path,
                                   const std::string& after) {
  // The path is converted apart from the text around it, which is in code page 932.
  window_.setWindowTitle(FromCp932(before) + FromPath(path) + FromCp932(after));
}

void QtPracticeDisplay::DrawCursor(int x) {
  // Both steps use the same x, so that the input method's position follows the hand. DrawEraser
  // leaves that position alone.
  client_.DrawPicture(QStringLiteral("ICON_1"), {x, layout::kCursorY});
  client_.SetTypingCursor(x);
}

void QtPracticeDisplay::DrawEraser(int x) {
  client_.DrawPicture(QStringLiteral("ICON_2"), {x, layout::kCursorY});
}

void QtPracticeDisplay::DrawMark(bool ok) {
  client_.DrawPicture(ok ? QStringLiteral("BITMAP_OK") : QStringLiteral("BITMAP_NO"),
                      layout::kMarkPosition);
}

}  // namespace tamoro
