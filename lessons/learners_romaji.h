// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The romaji keys of the lessons, as the engine asks for them: one matcher
// for the challenge in progress, and each learner's choices of spelling,
// kept by user name for as long as the program runs.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ports.h"
#include "lessons/romaji_matcher.h"

namespace tamoro::lessons {

class LearnersRomaji : public RomajiKeys {
 public:
  void Begin(const std::string& user, const std::string& kana) override;
  Judgement Key(std::uint8_t key) override;
  std::string Guide(int characters) const override;

 private:
  std::map<std::string, SpellingChoices> choices_;  // by user; a node never moves
  std::optional<RomajiMatcher> matcher_;
};

}  // namespace tamoro::lessons
