// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/kana_lines.h"

#include <vector>

#include "lessons/romaji_rules.h"
#include "lessons/text_generator.h"

namespace tamoro::lessons {

namespace {

// Fill-ins of three kana, and one to the end of the line where at most
// five cells are left: made-up words as short as the lines' others.
constexpr int kShortFillIn = 3;
constexpr int kLongestFillIn = 5;

std::optional<std::string> KanaOfWord(std::string_view word, std::string_view unlocked) {
  if (std::optional<std::string> kana = KanaOfRomaji(word)) return kana;
  const char other = word.size() > 1 && word[1] != word[0] ? word[1] : 0;
  return KanaOfRomaji(RomajiFillIn(unlocked, word[0], other, static_cast<int>(word.size())));
}

// The kana of the words that a line can hold, in order.
std::vector<std::string> KanaWords(std::string_view romaji, std::string_view unlocked) {
  std::vector<std::string> words;
  while (!romaji.empty()) {
    const std::size_t space = romaji.find(' ');
    const std::string_view word = romaji.substr(0, space);
    romaji.remove_prefix(space == std::string_view::npos ? romaji.size() : space + 1);
    if (word.empty()) continue;
    std::optional<std::string> kana = KanaOfWord(word, unlocked);
    if (kana && !kana->empty() && static_cast<int>(kana->size()) < kLessonLineCells) {
      words.push_back(std::move(*kana));
    }
  }
  return words;
}

// A made-up word of `cells` kana of the two newest `unlocked` keys, from
// the shortest fill-in of letters that spells as many; where none does
// (v spells ｳﾞ, two cells or three), the first key, a vowel, over again.
std::optional<std::string> KanaFillIn(std::string_view unlocked, int cells) {
  const char key = unlocked.back();
  const char other = unlocked.size() > 1 ? unlocked[unlocked.size() - 2] : 0;
  for (int letters = 1; letters <= 4 * cells; ++letters) {
    const std::optional<std::string> kana =
        KanaOfRomaji(RomajiFillIn(unlocked, key, other, letters));
    if (kana && static_cast<int>(kana->size()) == cells) return kana;
  }
  return KanaOfRomaji(std::string(static_cast<std::size_t>(cells), unlocked.front()));
}

// Words in order while they fit `room`; a room that must be filled skips
// a word that does not fit its last cells (or would leave one cell, a
// space at its end) for a later one that does, and ends with fill-ins, as
// does a line after the last word.
LessonLine LineOfWords(const LineRoom& room, const std::vector<std::string>& words,
                       std::size_t& next, std::string_view unlocked) {
  LessonLine line;
  int left = room.cells;
  for (std::size_t at = next; at < words.size() && left > 0; ++at) {
    const int fits = line.empty() ? left : left - 1;  // a space before every word but the first
    const int rest = fits - static_cast<int>(words[at].size());
    if (rest < 0 || (room.exact && rest == 1)) {
      if (room.exact) continue;
      break;
    }
    line.push_back(LessonWord{words[at], false});
    left -= static_cast<int>(words[at].size()) + (line.size() > 1 ? 1 : 0);
    next = at + 1;
  }
  if (!room.exact && next < words.size()) return line;
  for (int fits = line.empty() ? left : left - 1; fits > 0; fits = left - 1) {
    const int cells = fits <= kLongestFillIn ? fits : kShortFillIn;
    std::optional<std::string> fillIn = KanaFillIn(unlocked, cells);
    if (!fillIn) break;
    left -= cells + (line.empty() ? 0 : 1);
    line.push_back(LessonWord{std::move(*fillIn), true});
  }
  return line;
}

}  // namespace

std::string KanaLinesOfRomaji(std::string_view romaji, std::string_view unlocked, int count) {
  const std::vector<std::string> words = KanaWords(romaji, unlocked);
  const std::vector<LineRoom> rooms = LineRooms(count);
  std::vector<LessonLine> lines;
  std::size_t next = 0;
  for (const LineRoom& room : rooms) lines.push_back(LineOfWords(room, words, next, unlocked));
  return LessonText(lines, rooms);
}

}  // namespace tamoro::lessons
