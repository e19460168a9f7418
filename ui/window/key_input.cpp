#include "ui/window/key_input.h"

#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

// Keys whose character message does not follow from the key's text on
// every platform.
std::optional<char> ControlKeyCode(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Backspace:
      return '\b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return '\t';
    case Qt::Key_Escape:
      return '\x1b';
    default:
      return std::nullopt;
  }
}

// Each character of `text` in code page 932, leaving out those without a form.
std::string TextBytes(const QString& text) {
  std::string bytes;
  for (char32_t character : text.toUcs4()) {
    if (auto converted = ToCp932(QString::fromUcs4(&character, 1))) bytes += *converted;
  }
  return bytes;
}

}  // namespace

std::string CharacterBytes(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return {};
  if (auto code = ControlKeyCode(event.key())) return std::string(1, *code);
  if (event.key() == Qt::Key_Delete) return {};
  return TextBytes(event.text());
}

std::string CharacterBytes(const QInputMethodEvent& event) {
  return TextBytes(event.commitString());
}

}  // namespace tamoro
