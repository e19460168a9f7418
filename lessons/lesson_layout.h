// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the words of a lesson's lines go, for a challenge of a given count
// of characters typed in text order (spaces are cells to type too): lines
// of 20 cells, the first opening with a space, and the challenge's last
// line ending with the end of a word at the count exactly, so that the
// line on display never cuts a word and asks for no blank cells after its
// last word.
#pragma once

#include <vector>

namespace tamoro::lessons {

inline constexpr int kLessonLineCells = 20;
inline constexpr int kLessonLines = 5;  // 100 cells, as many as a practice text holds
inline constexpr int kLessonCells = kLessonLineCells * kLessonLines;

struct LineRoom {
  int opening = 0;     // blank cells before the first word
  int cells = 0;       // cells the words and the spaces between them may take
  bool exact = false;  // they must take all of them: the challenge ends there
  bool operator==(const LineRoom&) const = default;
};

// The rooms of the lines a challenge of `count` characters reaches
// (clamped to 1..100). The first line opens with a space, which the
// learner types after the space that starts the challenge: the pause
// before the first keystroke then falls on it and on no key of the path.
// A count of 1 has room for no word after it, so its one cell is a word.
std::vector<LineRoom> LineRooms(int count);

// The rooms of lines of letters enough for a lesson typed in romaji, whose
// kana are fewer than the letters that spell them.
std::vector<LineRoom> RomajiLetterRooms();

}  // namespace tamoro::lessons
