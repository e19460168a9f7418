// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/utf8_practice_text.h"

#include <algorithm>

#include "base/half_width_kana.h"
#include "base/utf8_decode.h"

namespace tamoro {
namespace {

constexpr char kEndOfFileMark = 26;

// The length of `bytes` without a character cut at their end: a lead byte
// among the last three whose character needs more bytes than follow it.
std::size_t WithoutCutCharacter(std::string_view bytes) {
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? bytes.size() - back : bytes.size();
  }
  return bytes.size();
}

// Half-width forms of the kana punctuation and the separate voicing marks
// (the spacing ones and the combining ones a decomposed ガ is written with).
std::optional<unsigned char> ByteOfKanaSign(char32_t c) {
  switch (c) {
    case U'。':
      return 0xA1;
    case U'「':
      return 0xA2;
    case U'」':
      return 0xA3;
    case U'、':
      return 0xA4;
    case U'・':
      return 0xA5;
    case U'゛':
    case U'\u3099':
      return kVoicedMark;
    case U'゜':
    case U'\u309A':
      return kSemiVoicedMark;
    default:
      return std::nullopt;
  }
}

// The practice bytes of one character; empty when it has none.
std::string PracticeBytesOf(char32_t c) {
  constexpr char32_t kHiraganaToKatakana = U'ア' - U'あ';
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c >= U'！' && c <= U'～') return std::string(1, static_cast<char>(c - (U'！' - U'!')));
  if (const std::optional<unsigned char> byte = ByteOfHalfWidth(c)) {
    return std::string(1, static_cast<char>(*byte));
  }
  if (const std::optional<unsigned char> byte = ByteOfKanaSign(c)) {
    return std::string(1, static_cast<char>(*byte));
  }
  if (c >= U'ぁ' && c <= U'ゔ') return HalfWidthOfKatakana(c + kHiraganaToKatakana);
  return HalfWidthOfKatakana(c);
}

constexpr char32_t kByteOrderMark = U'\uFEFF';

// A text is taken as UTF-8 when it begins with a byte order mark or holds a
// character of three bytes or more that gives practice bytes (a kana or a
// full-width form). Code page 932 text that happens to
// be valid UTF-8 gives none: ﾃｽ reads as U+00FD, ﾃｽ燿｡ as U+07BD U+0821.
bool IsPracticeUtf8(const std::u32string& characters) {
  if (!characters.empty() && characters.front() == kByteOrderMark) return true;
  return std::any_of(characters.begin(), characters.end(),
                     [](char32_t c) { return c >= 0x800 && !PracticeBytesOf(c).empty(); });
}

}  // namespace

std::optional<std::string> PracticeBytesOfUtf8(std::string_view bytes, bool mayGoOn) {
  const std::size_t mark = bytes.find(kEndOfFileMark);
  std::string_view text = bytes.substr(0, mark);
  if (mayGoOn && mark == std::string_view::npos) text = text.substr(0, WithoutCutCharacter(text));
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (!characters || !IsPracticeUtf8(*characters)) return std::nullopt;
  std::string out;
  for (char32_t c : *characters) out += PracticeBytesOf(c);
  return out;
}

}  // namespace tamoro
