// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/utf8_decode.h"

namespace tamoro {
namespace {

// Continuation bytes after a lead byte, or -1 for a byte that cannot lead.
int TailLength(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

// Whether `cp`, written with `tail` continuation bytes, is a character UTF-8
// may hold in that length: no longer form than needed, no surrogate, nothing
// beyond U+10FFFF.
bool IsWellFormed(char32_t cp, int tail) {
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  return cp >= kLeast[tail] && (cp < 0xD800 || cp > 0xDFFF) && cp <= 0x10FFFF;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int tail = TailLength(lead);
    if (tail < 0 || utf8.size() - i <= static_cast<std::size_t>(tail)) return std::nullopt;
    char32_t cp = tail == 0 ? lead : lead & (0x7Fu >> (tail + 1));
    for (int k = 1; k <= tail; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    if (!IsWellFormed(cp, tail)) return std::nullopt;
    out.push_back(cp);
    i += static_cast<std::size_t>(tail) + 1;
  }
  return out;
}

}  // namespace tamoro
