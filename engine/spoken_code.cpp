// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/spoken_code.h"

#include "base/cp932.h"
#include "base/half_width_kana.h"

namespace tamoro {

namespace {

// The half-width small kana ｧ..ｯ in code page 932.
constexpr std::uint8_t kFirstSmallKana = 0xA7;
constexpr std::uint8_t kLastSmallKana = 0xAF;

}  // namespace

std::string SpokenCode(std::uint8_t code) {
  static const std::string space = Sjis("スペース");
  static const std::string voiced = Sjis("濁点");
  static const std::string semiVoiced = Sjis("半濁点");
  static const std::string small = Sjis("小さい");
  const std::string character(1, static_cast<char>(code));
  if (code == ' ') return space;
  if (code == kVoicedMark) return voiced;
  if (code == kSemiVoicedMark) return semiVoiced;
  if (code >= kFirstSmallKana && code <= kLastSmallKana) return small + character;
  return character;
}

}  // namespace tamoro
