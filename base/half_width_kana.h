// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Half-width katakana as the practice texts hold them: one code page 932
// byte 0xA1..0xDF per character, a voiced kana as its base followed by ﾞ
// (0xDE) or ﾟ (0xDF), the way the kana keyboard types it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamoro {

inline constexpr unsigned char kVoicedMark = 0xDE;      // ﾞ
inline constexpr unsigned char kSemiVoicedMark = 0xDF;  // ﾟ
inline constexpr unsigned char kSmallTsu = 0xAF;        // ｯ
inline constexpr unsigned char kNasal = 0xDD;           // ﾝ

// The byte of one half-width katakana (U+FF61..U+FF9F); nullopt for any
// other character.
std::optional<unsigned char> ByteOfHalfWidth(char32_t c);

// The bytes of a UTF-8 text written in half-width katakana (U+FF61..U+FF9F),
// as the program's own tables are written; nullopt for any other character.
std::optional<std::string> HalfWidthBytes(std::string_view utf8);

// One full-width katakana (ア..ヴ, ァ..ッ, ー) as half-width bytes: ガ as ｶﾞ;
// empty for a character the kana keyboard has no key for.
std::string HalfWidthOfKatakana(char32_t c);

// A word read in full-width katakana (ア..ヴ, ー; UTF-8) as half-width bytes:
// ガ as ｶﾞ, パ as ﾊﾟ, ヴ as ｳﾞ. nullopt when the reading holds a character
// the kana keyboard has no key for (ヮ, ヵ, ヶ, anything not katakana).
std::optional<std::string> HalfWidthFromKatakana(std::string_view utf8);

}  // namespace tamoro
