// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The state the practice engine works on, grouped by concern. The engine
// owns one of each and is the only code that changes them; everyone else
// reads them through its const accessors. Flags kept in the profile are 1
// for yes and 0 for no, flags never stored are bool; counts are signed
// 16-bit; ticks unsigned 16-bit and wrap.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/course.h"
#include "engine/finished_challenge.h"
#include "engine/ports.h"
#include "engine/stats_table.h"

namespace tamoro {

inline constexpr int kLineCells = 20;
inline constexpr int kPracticeTextSize = 100;
inline constexpr std::size_t kCountFieldBytes = 9;   // CustomCount text, without the terminator
inline constexpr std::size_t kFilterFieldBytes = 9;  // FileFilter text, without the terminator

// The challenge in progress: the line on screen and the clock.
struct ChallengeState {
  // Entry i holds the character of cell i followed by a zero byte.
  std::array<std::array<std::uint8_t, 2>, kLineCells> LineText{};
  // Index (0..20) of the next character to type in LineText; below 20
  // whenever Running is true, as a full line is replaced or ends the challenge.
  std::int16_t LinePos = 0;
  std::int16_t TypedCount = 0;
  bool Running = false;
  std::uint16_t Ticks = 0;
  std::uint16_t FinalTicks = 0;
  std::int16_t MissCount = 0;
  std::uint32_t LastHitTick = 0;
  bool LastKeyOk = true;
  // What CountKey added to the table in the current or last challenge, per
  // expected character code; kept for the history at the finish.
  KeyFiguresByCode Keys;
};

// The practice text read from the practice file.
struct PracticeTextState {
  std::array<std::uint8_t, kPracticeTextSize> PracticeText = InitialPracticeText();
  std::int16_t TextLength = 0;  // characters read, 0..100
  std::int16_t TextPos = 0;     // next reading position (0..99) in PracticeText for text order
  bool TextLoaded = false;
  bool HoldsLesson = false;  // PracticeText is the text of the lesson in force
  bool InRomaji = false;     // the lesson's text is kana typed in romaji
  int LessonCount = 0;       // the count of characters the lesson's text was made for
  // The words of each line of the lesson's text as they are written.
  std::vector<WrittenLine> WrittenLines;

  static constexpr std::array<std::uint8_t, kPracticeTextSize> InitialPracticeText() {
    std::array<std::uint8_t, kPracticeTextSize> spaces{};
    spaces.fill(' ');
    return spaces;
  }
};

// The course in force, how many characters a challenge asks for and in
// which order, the custom course's own choice, and the options of the
// settings dialog.
struct CourseOptions {
  Course CurrentCourse = Course::None;  // its menu item alone carries the check mark
  std::int16_t TargetCount = 0;
  std::int16_t RandomOrder = 1;  // 1: random lines; any other value: text order
  std::int16_t CustomRandom = 1;
  std::string CustomCount = "20";  // decimal text, at most kCountFieldBytes bytes
  std::int16_t SaveOnExit = 1;     // 1 when no endsave value says otherwise
  std::string FileFilter;          // pattern of the open dialog, at most kFilterFieldBytes bytes
};

// Whose statistics are counted, and the statistics themselves. Names are
// code page 932 bytes.
struct UserStatistics {
  std::string CurrentUser;  // "" when no user is selected
  StatsTableCells StatsTable{};
};

// Where the program's files are: file-system bytes of any length.
struct EnginePaths {
  std::string StartDir;      // working directory at start-up, no trailing "/" except at the root
  std::string ProfilePath;   // full path of ZANPEL.INI
  std::string PracticePath;  // full path of the current practice file
};

// Everything at once, as the engine can be restored from it.
struct PracticeState {
  ChallengeState challenge;
  PracticeTextState text;
  CourseOptions options;
  UserStatistics statistics;
  EnginePaths paths;
};

}  // namespace tamoro
