// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The next lesson of a user: where the user stands on the path, from the
// figures of the recent challenges, and a practice text for it. The word
// list is read the first time a text is asked for, and kept.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lessons/text_generator.h"
#include "lessons/unlock_rule.h"
#include "lessons/word_list.h"

namespace tamoro::lessons {

struct LessonPlan {
  LessonProgress progress;
  // LessonText's lines, practice bytes: kana on both paths, those of the
  // romaji path to be typed in romaji.
  std::string text;
};

// What the lines of a lesson at `progress` must hold: the current step's
// keys, the unlocked keys not known yet, the weakest key.
LineDemand DemandOf(LessonPath path, const LessonProgress& progress);

class LessonPlanner {
 public:
  // `wordListPath`: the word list file, read at the first Plan.
  explicit LessonPlanner(std::string wordListPath);

  // The lesson for a challenge of `count` characters; nullopt when the
  // word list cannot be read (tried once; later calls give nullopt at once).
  std::optional<LessonPlan> Plan(LessonPath path, const KnownRule& rule,
                                 const KeyHistories& histories, int count);

  // How a word of either path, in half-width kana, is written: the form of
  // the word list, or the kana themselves for a word it has not (a made-up
  // one, or before the list is read).
  std::string WrittenOf(std::string_view kana);

 private:
  std::string wordListPath_;
  bool read_ = false;
  std::optional<WordList> list_;
  std::map<LessonPath, TextGenerator> generators_;
  std::mt19937 random_;
  std::unordered_map<std::string, std::string> written_;  // by kana, made at the first use
};

}  // namespace tamoro::lessons
