// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/input/key_input.h"

#include "ui/input/practice_bytes.h"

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

}  // namespace

std::string CharacterBytes(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return {};
  if (auto code = ControlKeyCode(event.key())) return std::string(1, *code);
  if (event.key() == Qt::Key_Delete) return {};
  if (auto kana = KanaKeysymByte(event.nativeVirtualKey())) return std::string(1, char(*kana));
  return PracticeBytes(event.text());
}

std::string CharacterBytes(const QInputMethodEvent& event) {
  return PracticeBytes(event.commitString());
}

}  // namespace tamoro
