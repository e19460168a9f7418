// What a key press delivers to the practice window: the character codes of
// code page 932 the user typed, one byte per character message, in order.
//
// ASCII arrives as itself, half-width katakana (U+FF61..U+FF9F) as 161..223
// and a double-byte character as its two bytes; Enter, Backspace, Tab and
// Escape arrive as 13, 8, 9 and 27. A character with no code page 932 form,
// a key that types nothing (Delete among them) and a key pressed with Alt
// or Meta deliver no message.
#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <string>

namespace tamoro {

std::string CharacterBytes(const QKeyEvent& event);

// The committed text of an input method.
std::string CharacterBytes(const QInputMethodEvent& event);

}  // namespace tamoro
