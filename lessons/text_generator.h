// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice text of a lesson: real words made only of the unlocked keys,
// chosen so that the weakest key occurs at least twice as often as any other
// key of the text; short made-up words of unlocked keys fill in where no
// word of the list fits.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "lessons/lesson_path.h"
#include "lessons/word_list.h"

namespace tamoro::lessons {

// At most this many practice characters (spaces not counted), as many as a
// practice text holds.
inline constexpr int kLessonTextCharacters = 100;

struct LessonWord {
  std::string text;
  bool madeUp = false;  // a fill-in, not a word of the list
};

// The words of a text joined with spaces.
std::string JoinWords(const std::vector<LessonWord>& words);

class TextGenerator {
 public:
  TextGenerator(LessonPath path, const PathWords& words) : path_(path), words_(&words) {}

  // The words of one text for these unlocked keys (a prefix of the path's
  // order) and the key to dwell on, which must be one of them.
  std::vector<LessonWord> Generate(const std::string& unlockedKeys, unsigned char weakest,
                                   std::mt19937& random);

 private:
  void Prepare(std::size_t unlockedCount, unsigned char weakest);
  LessonWord MadeUpWord(const std::string& unlockedKeys, unsigned char weakest, int room,
                        std::mt19937& random) const;

  LessonPath path_;
  const PathWords* words_;
  // The words that hold the weakest key and need only the unlocked keys,
  // found once for the pair below and kept for the next texts.
  std::vector<std::uint32_t> candidates_;
  std::size_t preparedCount_ = 0;
  unsigned char preparedWeakest_ = 0;
};

}  // namespace tamoro::lessons
