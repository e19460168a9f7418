// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kana typed in romaji as the input methods take it: every spelling of the
// romaji rules is accepted (ｼ as shi or si, ﾂ as tsu or tu, ｼﾞｬ as ja, jya
// or zya), ｯ as a doubled consonant or xtu, ﾝ as nn, n' or a lone n before
// a consonant other than n and y. A key is a miss only when no spelling of
// the kana still to type goes on with it. The guide is the keys still to
// type in one spelling: the one the learner has begun, and for the kana
// after it the spelling the learner chose last for each, else the common
// one (Hepburn: shi, chi, tsu, fu, ji, sha, ja; n before a consonant, ｯ
// doubled).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamoro::lessons {

// The spelling one learner last typed for each kana, which the guide
// offers first from then on.
class SpellingChoices {
 public:
  // The keys chosen for `kana`, or nullptr when none was.
  const std::string* ChoiceFor(std::string_view kana) const;
  void Choose(std::string_view kana, std::string_view keys);

 private:
  std::map<std::string, std::string, std::less<>> choices_;
};

class RomajiMatcher {
 public:
  // `choices` are read for the guide and take each spelling typed; they
  // must outlive the matcher.
  explicit RomajiMatcher(SpellingChoices& choices);

  // Starts on `kana`, half-width katakana bytes (any other byte is typed as
  // itself).
  void Begin(std::string_view kana);

  struct Judgement {
    bool hit = false;
    unsigned char guided = 0;  // the key the guide showed first; 0 at the end
    std::size_t done = 0;      // bytes of the kana this key completed
  };
  Judgement Key(unsigned char key);

  // The keys still to type, in the spelling in use; empty at the end.
  const std::string& Guide() const { return guide_; }
  // The guide's keys of the next `bytes` bytes of the kana left, and of the
  // rest of a kana those bytes end inside (GuideOf(1): k of kka for ｯ, kya
  // for ｷｬ).
  std::string GuideOf(std::size_t bytes) const;
  // The kana not yet completed, and how many bytes of it are done.
  std::string_view KanaLeft() const { return std::string_view(kana_).substr(pos_); }
  std::size_t Done() const { return pos_; }

 private:
  enum class StepKind { Rule, Doubled, Nasal, Literal };
  // One way to type the kana at a place: a rule's keys, the doubled first
  // key of the next kana for ｯ, a lone n for ﾝ, or a byte no rule spells.
  struct Step {
    StepKind kind;
    std::string_view keys;  // Rule, Literal: its keys; Nasal: "n"; Doubled: ""
    std::size_t bytes;      // of the kana
    int rank;               // without a choice: lower first
  };

  std::vector<Step> StepsAt(std::size_t pos) const;
  std::vector<Step> RankedStepsAt(std::size_t pos) const;
  std::string ChoiceKey(std::size_t pos, const Step& step) const;
  std::optional<std::string> SpellingFrom(std::size_t pos, std::string_view typed) const;
  std::optional<std::string> SpellingWith(std::size_t pos, const Step& step,
                                          std::string_view typed) const;
  std::size_t CompletedKeys(const Step& step) const;
  std::size_t Commit();
  void PlanAhead();

  SpellingChoices* choices_;
  std::string kana_;
  std::size_t pos_ = 0;
  std::string typed_;  // keys typed since the kana at pos_ began
  // ahead_[p]: the guide's whole spelling of the kana from p on.
  std::vector<std::string> ahead_;
  std::string guide_;
};

}  // namespace tamoro::lessons
