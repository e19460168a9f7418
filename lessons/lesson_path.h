// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two lesson paths: the fixed order in which keys are added to the
// lessons, one or two keys a step.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tamoro::lessons {

enum class LessonPath {
  Kana,    // the JIS kana layout, half-width katakana bytes
  Romaji,  // lower-case Latin letters, as typed into an input method
};

// A path as the program knows it: one row of one table (lesson_path.cpp)
// with its steps beside it. A word's keys are a 64-bit mask of the path's
// key positions (PathWords::KeyMask), so a path holds at most 64 keys (the
// kana path has 58, the romaji path 23; a test keeps it so).
struct PathRow {
  LessonPath path;
  std::string_view name;     // what the history keeps the choice by
  std::string_view section;  // the word list's section of its words
  int homeRowSteps;          // its first steps, which hold the home row
  // Spells a reading (katakana, UTF-8) in the path's keys; nullopt when it
  // cannot.
  std::optional<std::string> (*speller)(std::string_view reading);
};

// Every path, in the word list's order.
std::span<const PathRow> Paths();
const PathRow& RowOf(LessonPath path);

// The name a path is kept by ("kana", "romaji"), and the path of a kept
// name: nullopt for a name this program does not know.
std::string_view PathName(LessonPath path);
std::optional<LessonPath> PathNamed(std::string_view name);

// The keys each step adds, first step first, as practice bytes.
std::span<const std::string> PathSteps(LessonPath path);

// The keys unlocked at `step` (1 = the first step; clamped to the path's
// steps): every key of steps 1..step, in path order.
std::string UnlockedKeys(LessonPath path, int step);

// Position of `key` in the path's order (0 = first key), or -1.
int KeyPosition(LessonPath path, unsigned char key);

// The number of steps of the path.
int StepCount(LessonPath path);

}  // namespace tamoro::lessons
