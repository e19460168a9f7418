// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Romaji of a word, in the one spelling the lessons teach: the keys that
// the common input methods (mozc, anthy, in their romaji input) turn into
// that word's kana. Hepburn forms where they are accepted (shi, chi, tsu,
// fu, ji, sha, cha, ja), di and du for ヂ and ヅ, n for ン before a
// consonant and nn before a vowel, y, n or at the end of the word, and ッ as
// the doubled first letter of the next syllable (kka, cchi, sshi).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamoro::lessons {

// The romaji of a word read in full-width katakana (UTF-8), lower-case a..z
// only; nullopt when the word holds what this spelling has no letters for
// (ー, a small kana outside the syllables below, ッ before a vowel or at the
// end, anything not katakana).
std::optional<std::string> RomajiFromKatakana(std::string_view utf8);

}  // namespace tamoro::lessons
