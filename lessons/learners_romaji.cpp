// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/learners_romaji.h"

#include <algorithm>

namespace tamoro::lessons {

void LearnersRomaji::Begin(const std::string& user, const std::string& kana) {
  // A new user gets a default entry in the map here; emplace drops the previous challenge's
  // matcher with its progress.
  matcher_.emplace(choices_[user]);
  matcher_->Begin(kana);
}

RomajiKeys::Judgement LearnersRomaji::Key(std::uint8_t key) {
  // Before the first Begin no key is judged and the default judgement is returned.
  if (!matcher_) return {};
  const RomajiMatcher::Judgement judged = matcher_->Key(key);
  return {judged.hit, judged.guided, static_cast<int>(judged.done)};
}

std::string LearnersRomaji::Guide(int characters) const {
  // Negative counts become 0 before the cast, since -1 would turn into the largest size_t.
  return matcher_ ? matcher_->GuideOf(static_cast<std::size_t>(std::max(characters, 0)))
                  : std::string();
}

}  // namespace tamoro::lessons
