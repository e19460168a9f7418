// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each practice character lies on the keyboard chart (BITMAP_KEYBORD):
// the key that types it on a JIS keyboard, with the ASCII legends of the
// Japanese layout and the kana of the JIS kana layout, whether Shift is held
// for it, and the finger label of the key's column. Coordinates are the
// chart's own pixels, which are the keyboard window's client pixels.
#pragma once

#include <QRect>
#include <QRectF>

#include <cstdint>
#include <optional>

namespace tamoro {

struct ChartKey {
  QRectF key;            // the key's outer edge, base and all
  int row = 0;           // 0 for the row of 1, ..., 3 for the row of Z
  int column = 0;        // the key's place in its row, from the left
  int finger = 0;        // 0..9: the finger label under the bottom row that names its finger
  bool shifted = false;  // typed with Shift held
};

// The key of the code page 932 byte `code`: ASCII 33..126 on the Japanese
// layout, half-width katakana 161..223 on the kana layout (the voicing marks
// ﾞ and ﾟ on keys of their own, the small kana and the punctuation with
// Shift). The byte 92 is the key of ¥ and |, the one code page 932 shows
// it as; the key of \ and _ types it too. nullopt for a byte no key of the
// chart types (the space bar is not drawn).
std::optional<ChartKey> ChartKeyOf(std::uint8_t code);

// The vertical finger name under bottom-row column `finger` (0..9), around
// its characters.
QRect FingerLabelRect(int finger);

}  // namespace tamoro
