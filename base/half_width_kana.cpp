// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/half_width_kana.h"

#include "base/utf8_decode.h"

namespace tamoro {
namespace {

// Half-width katakana U+FF61..U+FF9F are the code page 932 bytes 0xA1..0xDF.
constexpr char32_t kFirstHalfWidth = 0xFF61;
constexpr char32_t kLastHalfWidth = 0xFF9F;
constexpr char32_t kHalfWidthToByte = 0xFF61 - 0xA1;

// The full-width katakana that bytes 0xA6..0xDD stand for, in byte order
// (ｦ ｧ ｨ ... ﾜ ﾝ).
constexpr std::u32string_view kFullWidthOfBytes =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    U"ヤユヨラリルレロワン";
constexpr unsigned char kFirstMappedByte = 0xA6;

// Voiced kana: the full-width base it is written with and its mark.
struct Voiced {
  char32_t base;
  unsigned char mark;
};

std::optional<Voiced> VoicedForm(char32_t c) {
  if (c == U'ヴ') return Voiced{U'ウ', kVoicedMark};
  // カ..ト: the voiced kana directly follows its base, with two exceptions
  // in between (ッ before ツ); ハ..ホ: base, voiced, semi-voiced in threes.
  if (c >= U'ガ' && c <= U'ド' && c != U'ッ') {
    for (char32_t base : std::u32string_view(U"カキクケコサシスセソタチツテト")) {
      if (c == base + 1) return Voiced{base, kVoicedMark};
    }
    return std::nullopt;
  }
  if (c >= U'ハ' && c <= U'ポ') {
    const char32_t offset = (c - U'ハ') % 3;
    if (offset == 0) return std::nullopt;
    return Voiced{c - offset, offset == 1 ? kVoicedMark : kSemiVoicedMark};
  }
  return std::nullopt;
}

std::optional<unsigned char> ByteOfPlain(char32_t c) {
  const std::size_t index = kFullWidthOfBytes.find(c);
  if (index == std::u32string_view::npos) return std::nullopt;
  return static_cast<unsigned char>(kFirstMappedByte + index);
}

}  // namespace

std::optional<unsigned char> ByteOfHalfWidth(char32_t c) {
  if (c < kFirstHalfWidth || c > kLastHalfWidth) return std::nullopt;
  return static_cast<unsigned char>(c - kHalfWidthToByte);
}

std::optional<std::string> HalfWidthBytes(std::string_view utf8) {
  const std::optional<std::u32string> text = DecodeUtf8(utf8);
  if (!text) return std::nullopt;
  std::string bytes;
  for (char32_t c : *text) {
    const std::optional<unsigned char> byte = ByteOfHalfWidth(c);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

std::string HalfWidthOfKatakana(char32_t c) {
  if (const std::optional<unsigned char> plain = ByteOfPlain(c)) {
    return std::string(1, static_cast<char>(*plain));
  }
  if (const std::optional<Voiced> voiced = VoicedForm(c)) {
    return {static_cast<char>(*ByteOfPlain(voiced->base)), static_cast<char>(voiced->mark)};
  }
  return {};
}

std::optional<std::string> HalfWidthFromKatakana(std::string_view utf8) {
  const std::optional<std::u32string> text = DecodeUtf8(utf8);
  if (!text || text->empty()) return std::nullopt;
  std::string bytes;
  for (char32_t c : *text) {
    const std::string kana = HalfWidthOfKatakana(c);
    if (kana.empty()) return std::nullopt;
    bytes += kana;
  }
  return bytes;
}

}  // namespace tamoro
