// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/romaji_matcher.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/half_width_kana.h"
#include "lessons/romaji_rules.h"

namespace tamoro::lessons {
namespace {

// The spellings the guide offers where the learner has chosen none.
constexpr std::array<std::string_view, 18> kCommonSpellings = {
    "shi", "chi", "tsu", "fu",  "ji",  "ja",  "ju",  "je",  "jo",
    "sha", "shu", "she", "sho", "cha", "chu", "che", "cho", "nn",
};

bool IsMark(unsigned char byte) { return byte == kVoicedMark || byte == kSemiVoicedMark; }

// The rules by the first byte of their kana, in the table's order.
const RuleIndex& RulesByFirstByte() {
  static const RuleIndex index = IndexRulesBy(&RomajiRule::kana);
  return index;
}

int RankOfRule(const RomajiRule& rule, int tableOrder) {
  const bool common = std::find(kCommonSpellings.begin(), kCommonSpellings.end(), rule.keys) !=
                      kCommonSpellings.end();
  // Common spellings first, then the shorter, then the table's order.
  return (common ? 0 : 1 << 20) + static_cast<int>(rule.keys.size() << 12) + tableOrder;
}

}  // namespace

const std::string* SpellingChoices::ChoiceFor(std::string_view kana) const {
  const auto found = choices_.find(kana);
  return found == choices_.end() ? nullptr : &found->second;
}

void SpellingChoices::Choose(std::string_view kana, std::string_view keys) {
  choices_.insert_or_assign(std::string(kana), std::string(keys));
}

RomajiMatcher::RomajiMatcher(SpellingChoices& choices) : choices_(&choices) {}

void RomajiMatcher::Begin(std::string_view kana) {
  kana_ = std::string(kana);
  pos_ = 0;
  typed_.clear();
  PlanAhead();
  guide_ = ahead_[0];
}

// A rule matches where its kana begins the text and does not stop before a
// voicing mark (ｶ is no spelling of the ｶ of ｶﾞ).
std::vector<RomajiMatcher::Step> RomajiMatcher::StepsAt(std::size_t pos) const {
  std::vector<Step> steps;
  if (pos >= kana_.size()) return steps;
  const std::string_view rest = std::string_view(kana_).substr(pos);
  const auto first = static_cast<unsigned char>(rest[0]);
  int order = 0;
  for (const RomajiRule* rule : RulesByFirstByte()[first]) {
    ++order;
    const std::size_t end = rule->kana.size();
    if (!rest.starts_with(rule->kana)) continue;
    if (end < rest.size() && IsMark(static_cast<unsigned char>(rest[end]))) continue;
    steps.push_back({StepKind::Rule, rule->keys, end, RankOfRule(*rule, order)});
  }
  if (first == kSmallTsu) steps.push_back({StepKind::Doubled, "", 1, -1});
  if (first == kNasal) steps.push_back({StepKind::Nasal, "n", 1, -1});
  if (steps.empty()) steps.push_back({StepKind::Literal, rest.substr(0, 1), 1, 0});
  return steps;
}

// The longest kana first (ｷｬ as kya before ｷ then ｬ), then the learner's
// choice, then the common spelling.
std::vector<RomajiMatcher::Step> RomajiMatcher::RankedStepsAt(std::size_t pos) const {
  std::vector<Step> steps = StepsAt(pos);
  auto key = [&](const Step& step) {
    const std::string* choice = choices_->ChoiceFor(ChoiceKey(pos, step));
    const bool chosen = choice != nullptr && *choice == step.keys;
    return std::make_tuple(-static_cast<int>(step.bytes), !chosen, step.rank);
  };
  std::stable_sort(steps.begin(), steps.end(),
                   [&](const Step& a, const Step& b) { return key(a) < key(b); });
  return steps;
}

// What a choice is kept under: the kana, and for ﾝ whether a lone n could
// end it there, since nn before a vowel is no choice against n before k.
std::string RomajiMatcher::ChoiceKey(std::size_t pos, const Step& step) const {
  std::string key = kana_.substr(pos, step.bytes);
  if (static_cast<unsigned char>(key[0]) == kNasal) {
    const std::string& next = ahead_[pos + 1];
    if (!next.empty() && Holds(NasalEnders(), next[0])) key += 'n';
  }
  return key;
}

// The whole spelling of the kana from `pos` that `typed` begins, taking
// the step it begins by rank and the guide's spelling after it; nullopt
// when no spelling begins so.
std::optional<std::string> RomajiMatcher::SpellingFrom(std::size_t pos,
                                                       std::string_view typed) const {
  if (typed.empty()) return ahead_[pos];
  for (const Step& step : RankedStepsAt(pos)) {
    if (std::optional<std::string> spelling = SpellingWith(pos, step, typed)) return spelling;
  }
  return std::nullopt;
}

std::optional<std::string> RomajiMatcher::SpellingWith(std::size_t pos, const Step& step,
                                                       std::string_view typed) const {
  const std::size_t next = pos + step.bytes;
  switch (step.kind) {
    case StepKind::Rule:
    case StepKind::Literal: {
      const std::string keys(step.keys);
      if (step.keys.starts_with(typed)) return keys + ahead_[next];
      if (!typed.starts_with(step.keys)) return std::nullopt;
      const std::optional<std::string> rest = SpellingFrom(next, typed.substr(keys.size()));
      return rest ? std::optional(keys + *rest) : std::nullopt;
    }
    case StepKind::Doubled: {
      // ｯ is the first key of the next kana's spelling, typed once more.
      const char c = typed[0];
      if (!Holds(DoubledConsonants(), c)) return std::nullopt;
      const std::string_view after = typed.size() == 1 ? typed : typed.substr(1);
      if (after[0] != c) return std::nullopt;
      const std::optional<std::string> rest = SpellingFrom(next, after);
      return rest ? std::optional(c + *rest) : std::nullopt;
    }
    case StepKind::Nasal: {
      if (typed[0] != 'n') return std::nullopt;
      const std::optional<std::string> rest =
          typed.size() == 1 ? std::optional(ahead_[next]) : SpellingFrom(next, typed.substr(1));
      if (!rest || rest->empty() || !Holds(NasalEnders(), (*rest)[0])) return std::nullopt;
      return 'n' + *rest;
    }
  }
  return std::nullopt;
}

// The guide's spelling of every place from the end back to pos_: at each,
// the first step by rank that the spelling after it lets stand.
void RomajiMatcher::PlanAhead() {
  ahead_.assign(kana_.size() + 1, std::string());
  for (std::size_t pos = kana_.size(); pos-- > pos_;) {
    for (const Step& step : RankedStepsAt(pos)) {
      const std::string& after = ahead_[pos + step.bytes];
      if (step.kind == StepKind::Doubled) {
        if (after.empty() || !Holds(DoubledConsonants(), after[0])) continue;
        ahead_[pos] = after[0] + after;
      } else if (step.kind == StepKind::Nasal) {
        if (after.empty() || !Holds(NasalEnders(), after[0])) continue;
        ahead_[pos] = 'n' + after;
      } else {
        ahead_[pos] = std::string(step.keys) + after;
      }
      break;
    }
  }
}

// How many of the keys typed `step` takes once they complete it; 0 while
// they do not. A doubled consonant and a lone n are complete only with the
// key after them.
std::size_t RomajiMatcher::CompletedKeys(const Step& step) const {
  switch (step.kind) {
    case StepKind::Rule:
    case StepKind::Literal:
      return std::string_view(typed_).starts_with(step.keys) ? step.keys.size() : 0;
    case StepKind::Doubled:
      return typed_.size() > 1 && typed_[0] == typed_[1] && Holds(DoubledConsonants(), typed_[0])
                 ? 1
                 : 0;
    case StepKind::Nasal:
      return typed_.size() > 1 && typed_[0] == 'n' && Holds(NasalEnders(), typed_[1]) ? 1 : 0;
  }
  return 0;
}

// Moves past every kana the keys typed complete, keeping each spelling as
// the learner's choice; the bytes completed. No rule's keys begin another's,
// so at most one step is complete at a place.
std::size_t RomajiMatcher::Commit() {
  const std::size_t from = pos_;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Step& step : StepsAt(pos_)) {
      const std::size_t used = CompletedKeys(step);
      if (used == 0) continue;
      const std::string_view rest = std::string_view(typed_).substr(used);
      if (!SpellingFrom(pos_ + step.bytes, rest)) continue;
      if (step.kind != StepKind::Literal) choices_->Choose(ChoiceKey(pos_, step), step.keys);
      pos_ += step.bytes;
      typed_.erase(0, used);
      moved = true;
      break;
    }
  }
  return pos_ - from;
}

// The guide ends with the planned spelling of the kana from the first place
// at or past the bytes asked for that the spelling in use passes, leaving
// at least one key: once the key of ｯ or of a lone n is typed, the kana
// waits for the next one, whose keys are the next to type.
std::string RomajiMatcher::GuideOf(std::size_t bytes) const {
  for (std::size_t end = pos_ + std::max<std::size_t>(bytes, 1); end < ahead_.size(); ++end) {
    const std::string& after = ahead_[end];
    if (guide_.size() > after.size() && guide_.ends_with(after))
      return guide_.substr(0, guide_.size() - after.size());
  }
  return guide_;
}

RomajiMatcher::Judgement RomajiMatcher::Key(unsigned char key) {
  Judgement judgement;
  judgement.guided = guide_.empty() ? 0 : static_cast<unsigned char>(guide_[0]);
  const std::string typed = typed_ + static_cast<char>(key);
  if (!SpellingFrom(pos_, typed)) return judgement;
  judgement.hit = true;
  typed_ = typed;
  judgement.done = Commit();
  if (judgement.done > 0) PlanAhead();
  guide_ = SpellingFrom(pos_, typed_)->substr(typed_.size());
  return judgement;
}

}  // namespace tamoro::lessons
