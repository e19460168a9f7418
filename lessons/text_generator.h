// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice text of a lesson, laid out as the engine shows it in text
// order: lines of 20 cells (lesson_layout.h), real words of the unlocked
// keys separated by single spaces, a line ending between words (the rest of
// it spaces) and the challenge's last line at the end of a word.
//
// Every line holds each key of the current step; each key still to learn
// fills at least a quarter of the line (their shares split the line when
// there are more than three) and takes the room real words give beyond
// that, the weakest key comes back at least twice, and the weakest of the
// known keys once: on most lines, and on every line once it has fallen
// behind the bar to gain it, wherever that needs no made-up word. So both
// are judged again soon, and a known key that slips is practised more.
// A line is put together from real words that hold the keys it still needs;
// short made-up words of those keys fill in only where no real word does.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "lessons/lesson_layout.h"
#include "lessons/lesson_path.h"
#include "lessons/word_list.h"

namespace tamoro::lessons {

struct LessonWord {
  std::string text;
  bool madeUp = false;  // a fill-in, not a word of the list
};

using LessonLine = std::vector<LessonWord>;

// What the lines must hold, as practice bytes.
struct LineDemand {
  std::string unlockedKeys;  // the keys words may use
  std::string stepKeys;      // each on every line
  std::string learningKeys;  // each at least a quarter of a line
  unsigned char weakest = 0;
  unsigned char weakestKnown = 0;  // on most lines real words allow, when not 0
  // The weakest known key lacks misses or time against the bar to gain it:
  // on every line real words allow.
  bool weakestKnownBehind = false;
};

// The lines as the engine's text: each line's words after its room's
// opening, joined by spaces and padded with spaces to 20 cells; the text
// padded with spaces to 100 cells, which a count below 100 never reaches.
std::string LessonText(const std::vector<LessonLine>& lines, const std::vector<LineRoom>& rooms);

class TextGenerator {
 public:
  TextGenerator(LessonPath path, const PathWords& words) : path_(path), words_(&words) {}

  // A line for each room, filling an exact room to its last cell.
  std::vector<LessonLine> Generate(const LineDemand& demand, const std::vector<LineRoom>& rooms,
                                   std::mt19937& random);

 private:
  struct Need;
  void Prepare(std::size_t unlockedCount);
  LessonLine MakeLine(const LineDemand& demand, const LineRoom& room, std::mt19937& random) const;
  LessonLine TryLine(const LineDemand& demand, const LineRoom& room, bool bringBack,
                     std::mt19937& random) const;
  LessonWord MadeUpWord(const LineDemand& demand, const Need& need, int fits,
                        std::mt19937& random) const;

  LessonPath path_;
  const PathWords* words_;
  // For each key position, the words that hold it and need only the
  // unlocked keys; found once for the unlocked count below.
  std::vector<std::vector<std::uint32_t>> holding_;
  std::size_t preparedCount_ = 0;
};

}  // namespace tamoro::lessons
