// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The romaji an input method turns into kana, as ibus-anthy's romaji typing
// rule gives it (read from the installed package at build time): each rule
// the keys of one kana or a kana with its small kana (shi, si: ｼ; kya: ｷｬ),
// in the half-width katakana the practice texts hold; besides the rules, ｯ
// is typed as the doubled first key of the kana after it (kka) and ﾝ as a
// lone n before the keys that cannot follow n in a rule (nka, nsa).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamoro::lessons {

struct RomajiRule {
  std::string keys;  // lower-case letters, and "-" and "'"
  std::string kana;  // half-width katakana bytes, ﾞ and ﾟ after their kana
};

// Whether `letters` hold `c`.
inline bool Holds(std::string_view letters, char c) {
  return letters.find(c) != std::string_view::npos;
}

// Every rule whose kana the practice texts can hold (ヵ, ヶ, ゎ, ゐ and ゑ have
// no half-width form and are left out), in the table's order.
std::span<const RomajiRule> RomajiRules();

// The rules by the first byte of their keys or kana (`field`), each list
// in the table's order.
using RuleIndex = std::array<std::vector<const RomajiRule*>, 256>;
RuleIndex IndexRulesBy(std::string RomajiRule::*field);

// The keys typed twice for ｯ and the kana after it (kk, ss, tt, ...).
std::string_view DoubledConsonants();

// The keys after which a lone n is ﾝ (n before k, s, t, ..., but not
// before a vowel, n, y or the end of a word, which need nn or n').
std::string_view NasalEnders();

// The kana an input method makes of `romaji`: rules matched from the left,
// a doubled consonant as ｯ, n before a nasal ender as ﾝ; nullopt when the
// keys hold what no rule spells (a lone n at the end, an unknown letter).
std::optional<std::string> KanaOfRomaji(std::string_view romaji);

// A made-up word of the romaji path that is kana all the same, of at most
// `length` keys: the shortest rules of `unlocked` keys that hold `key` and
// `other` by turns, each with its consonant doubled (kka, as っか) or its
// vowel typed twice (aa) where that fits and as it is where only that
// does, then the shortest rule of those keys (a vowel) to fill the length
// (kkassa for k and s). "" when nothing fits.
std::string RomajiFillIn(std::string_view unlocked, char key, char other, int length);

}  // namespace tamoro::lessons
