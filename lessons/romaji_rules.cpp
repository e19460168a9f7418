// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/romaji_rules.h"

#include <algorithm>
#include <vector>

#include "base/half_width_kana.h"
#include "base/utf8_practice_text.h"

namespace tamoro::lessons {
namespace {

struct RomajiRuleText {
  std::string_view keys;
  std::string_view kana;  // UTF-8 hiragana or katakana
};

#include "romaji_rules.inc"

// The half-width bytes of `kana`, or nullopt when one of its characters
// has no half-width form.
std::optional<std::string> HalfWidthOf(std::string_view kana) {
  const std::optional<std::string> bytes = PracticeBytesOfUtf8(kana, false);
  // A kana without a half-width form is left out of the bytes: the bytes
  // other than voicing marks are then fewer than the kana.
  if (!bytes || bytes->empty()) return std::nullopt;
  std::size_t characters = 0;
  for (char c : kana) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  std::size_t bases = 0;
  for (char c : *bytes) {
    const auto b = static_cast<unsigned char>(c);
    bases += b != kVoicedMark && b != kSemiVoicedMark;
  }
  if (bases != characters) return std::nullopt;
  return bytes;
}

std::vector<RomajiRule> BuildRules() {
  std::vector<RomajiRule> rules;
  for (const RomajiRuleText& text : kTypingRules) {
    std::optional<std::string> kana = HalfWidthOf(text.kana);
    if (kana) rules.push_back({std::string(text.keys), std::move(*kana)});
  }
  return rules;
}

// The first rule in the table's order whose keys begin `romaji`; only the
// rules of its first key are looked at, as every romaji lesson's first
// text converts the whole word list.
const RomajiRule* RuleStartingAt(std::string_view romaji) {
  static const RuleIndex byFirstKey = IndexRulesBy(&RomajiRule::keys);
  if (romaji.empty()) return nullptr;
  for (const RomajiRule* rule : byFirstKey[static_cast<unsigned char>(romaji[0])]) {
    if (romaji.starts_with(rule->keys)) return rule;
  }
  return nullptr;
}

// The rule of fewest keys, all of them `unlocked`, that holds `key` (any
// key for 0), one that holds `also` as well first (de before da for d and
// e); nullptr for none.
const RomajiRule* ShortestRule(std::string_view unlocked, char key, char also = 0) {
  const RomajiRule* shortest = nullptr;
  auto rank = [also](const RomajiRule& rule) {
    return 2 * rule.keys.size() + (also != 0 && Holds(rule.keys, also) ? 0 : 1);
  };
  for (const RomajiRule& rule : RomajiRules()) {
    const bool usable =
        (key == 0 || Holds(rule.keys, key)) &&
        std::all_of(rule.keys.begin(), rule.keys.end(), [&](char c) { return Holds(unlocked, c); });
    if (usable && (shortest == nullptr || rank(rule) < rank(*shortest))) shortest = &rule;
  }
  return shortest;
}

}  // namespace

std::span<const RomajiRule> RomajiRules() {
  static const std::vector<RomajiRule> rules = BuildRules();
  return rules;
}

RuleIndex IndexRulesBy(std::string RomajiRule::*field) {
  RuleIndex rules;
  for (const RomajiRule& rule : RomajiRules()) {
    rules[static_cast<unsigned char>((rule.*field)[0])].push_back(&rule);
  }
  return rules;
}

std::string_view DoubledConsonants() { return kDoubledConsonants; }

std::string_view NasalEnders() { return kNasalEnders; }

// No rule's keys begin another rule's keys, so at most one rule matches at
// a place and reading from the left is what the input method does.
std::optional<std::string> KanaOfRomaji(std::string_view romaji) {
  std::string kana;
  while (!romaji.empty()) {
    const bool twice = romaji.size() > 1 && romaji[0] == romaji[1];
    if (twice && Holds(DoubledConsonants(), romaji[0])) {
      kana += static_cast<char>(kSmallTsu);
      romaji.remove_prefix(1);
    } else if (romaji.size() > 1 && romaji[0] == 'n' && Holds(NasalEnders(), romaji[1])) {
      kana += static_cast<char>(kNasal);
      romaji.remove_prefix(1);
    } else if (const RomajiRule* rule = RuleStartingAt(romaji)) {
      kana += rule->kana;
      romaji.remove_prefix(rule->keys.size());
    } else {
      return std::nullopt;
    }
  }
  return kana;
}

std::string RomajiFillIn(std::string_view unlocked, char key, char other, int length) {
  std::string word;
  // The rule of `k`, with its consonant doubled or its vowel twice where
  // that fits, else as it is; false when neither fits.
  const auto add = [&](char k, char also) {
    const RomajiRule* rule = k != 0 ? ShortestRule(unlocked, k, also) : nullptr;
    if (rule == nullptr) return false;
    const std::string& keys = rule->keys;
    const bool doubles = keys[0] == k && (Holds(DoubledConsonants(), k) || k == 'n');
    const std::string twice = doubles ? k + keys : keys == std::string(1, k) ? keys + keys : keys;
    for (const std::string& piece : {twice, keys}) {
      if (static_cast<int>(word.size() + piece.size()) <= length) {
        word += piece;
        return true;
      }
    }
    return false;
  };
  if (add(key, other)) {
    while (add(other, key) && add(key, other)) {
    }
  }
  for (const RomajiRule* vowel = ShortestRule(unlocked, 0, key);
       vowel != nullptr && static_cast<int>(word.size() + vowel->keys.size()) <= length;) {
    word += vowel->keys;
  }
  return word;
}

}  // namespace tamoro::lessons
