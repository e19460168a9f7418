// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/keyboard_chart.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tamoro {

namespace {

// The chart's geometry, as resources/art/draw_keyboard.py draws it.
constexpr double kPitch = 42;  // from one key to the next, pixels
constexpr double kKeySize = 40;
constexpr double kLeft = 14;  // top-left corner of the key of 1
constexpr double kTop = 10;
constexpr int kRows = 4;
constexpr int kFingers = 10;
// The finger labels stand under the bottom row, one character every 15
// pixels; the index fingers' name has four characters, the others two.
constexpr int kLabelTop = static_cast<int>(kTop) + kRows * static_cast<int>(kPitch) + 4;
constexpr int kLabelStep = 15;
constexpr std::array<int, kFingers> kLabelLength = {2, 2, 2, 4, 4, 4, 4, 2, 2, 2};

// What one key types: the ASCII character without and with Shift, then the
// half-width kana without and with Shift; 0 where the key types nothing.
struct KeyLegends {
  char plain;
  char shifted;
  char16_t kana;
  char16_t shiftedKana;
};

struct ChartRow {
  double offset;  // in key widths, to the right of the top row
  std::vector<KeyLegends> keys;
};

const std::array<ChartRow, kRows>& Rows() {
  static const std::array<ChartRow, kRows> rows = {{
      {0.0,
       {{'1', '!', u'ﾇ', 0},
        {'2', '"', u'ﾌ', 0},
        {'3', '#', u'ｱ', u'ｧ'},
        {'4', '$', u'ｳ', u'ｩ'},
        {'5', '%', u'ｴ', u'ｪ'},
        {'6', '&', u'ｵ', u'ｫ'},
        {'7', '\'', u'ﾔ', u'ｬ'},
        {'8', '(', u'ﾕ', u'ｭ'},
        {'9', ')', u'ﾖ', u'ｮ'},
        {'0', 0, u'ﾜ', u'ｦ'},
        {'-', '=', u'ﾎ', 0},
        {'^', '~', u'ﾍ', 0},
        {'\\', '|', u'ｰ', 0}}},
      {0.5,
       {{'q', 'Q', u'ﾀ', 0},
        {'w', 'W', u'ﾃ', 0},
        {'e', 'E', u'ｲ', u'ｨ'},
        {'r', 'R', u'ｽ', 0},
        {'t', 'T', u'ｶ', 0},
        {'y', 'Y', u'ﾝ', 0},
        {'u', 'U', u'ﾅ', 0},
        {'i', 'I', u'ﾆ', 0},
        {'o', 'O', u'ﾗ', 0},
        {'p', 'P', u'ｾ', 0},
        {'@', '`', u'ﾞ', 0},
        {'[', '{', u'ﾟ', u'｢'}}},
      {0.75,
       {{'a', 'A', u'ﾁ', 0},
        {'s', 'S', u'ﾄ', 0},
        {'d', 'D', u'ｼ', 0},
        {'f', 'F', u'ﾊ', 0},
        {'g', 'G', u'ｷ', 0},
        {'h', 'H', u'ｸ', 0},
        {'j', 'J', u'ﾏ', 0},
        {'k', 'K', u'ﾉ', 0},
        {'l', 'L', u'ﾘ', 0},
        {';', '+', u'ﾚ', 0},
        {':', '*', u'ｹ', 0},
        {']', '}', u'ﾑ', u'｣'}}},
      {1.25,
       {{'z', 'Z', u'ﾂ', u'ｯ'},
        {'x', 'X', u'ｻ', 0},
        {'c', 'C', u'ｿ', 0},
        {'v', 'V', u'ﾋ', 0},
        {'b', 'B', u'ｺ', 0},
        {'n', 'N', u'ﾐ', 0},
        {'m', 'M', u'ﾓ', 0},
        {',', '<', u'ﾈ', u'､'},
        {'.', '>', u'ﾙ', u'｡'},
        {'/', '?', u'ﾒ', u'･'},
        {'\\', '_', u'ﾛ', 0}}},
  }};
  return rows;
}

// U+FF61..U+FF9F are code page 932's bytes 161..223 in order.
constexpr std::uint8_t KanaByte(char16_t kana) {
  return static_cast<std::uint8_t>(0xA1 + (kana - u'\uFF61'));
}

using KeyTable = std::array<std::optional<ChartKey>, 256>;

// Each byte on the first key that types it, in the order of the rows.
KeyTable BuildKeyTable() {
  KeyTable table;
  for (int row = 0; row < kRows; ++row) {
    int column = 0;
    for (const KeyLegends& legends : Rows()[row].keys) {
      ChartKey key;
      key.key = QRectF(kLeft + (Rows()[row].offset + column) * kPitch, kTop + row * kPitch,
                       kKeySize, kKeySize);
      key.row = row;
      key.column = column;
      key.finger = std::min(column, kFingers - 1);
      auto place = [&](std::uint8_t code, bool shifted) {
        if (code == 0 || table[code]) return;
        table[code] = key;
        table[code]->shifted = shifted;
      };
      place(static_cast<std::uint8_t>(legends.plain), false);
      place(static_cast<std::uint8_t>(legends.shifted), true);
      if (legends.kana) place(KanaByte(legends.kana), false);
      if (legends.shiftedKana) place(KanaByte(legends.shiftedKana), true);
      ++column;
    }
  }
  return table;
}

}  // namespace

std::optional<ChartKey> ChartKeyOf(std::uint8_t code) {
  static const KeyTable table = BuildKeyTable();
  return table[code];
}

QRect FingerLabelRect(int finger) {
  const int clamped = std::clamp(finger, 0, kFingers - 1);
  const double centre = kLeft + (Rows().back().offset + clamped) * kPitch + kKeySize / 2;
  return {static_cast<int>(centre) - 10, kLabelTop + 2, 21, kLabelStep * kLabelLength[clamped] + 4};
}

}  // namespace tamoro
