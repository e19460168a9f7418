// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a key press delivers to the practice window: the character codes of
// code page 932 the user typed, one byte per character message, in order.
//
// A key's text and an input method's commit arrive as PracticeBytes gives
// them: ASCII as itself, kana as half-width katakana (161..223), any other
// character as its code page 932 bytes. A key of the JIS kana layout
// arrives as the byte of its keysym where the platform tells the keysym
// (X11), and as the same byte from its full-width text where it does not
// (Wayland). Enter, Backspace, Tab and Escape arrive as 13, 8, 9 and 27. A
// character with no code page 932 form, a key that types nothing (Delete
// among them) and a key pressed with Alt or Meta deliver no message.
#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <string>

namespace tamoro {

std::string CharacterBytes(const QKeyEvent& event);

// The committed text of an input method; what is still being composed
// (the preedit) delivers nothing.
std::string CharacterBytes(const QInputMethodEvent& event);

}  // namespace tamoro
