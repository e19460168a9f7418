// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/decimal_text.h"

#include <charconv>

namespace tamoro {

// Formats through std::to_chars, which ignores the locale and writes no terminating null, so the
// returned end pointer sets the length.
std::string FixedOneDecimal(double value) {
  char text[64];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

std::string OneDecimalText(double value) {
  std::string text = FixedOneDecimal(value);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  // -0.04 is first "-0.0", then "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace tamoro
