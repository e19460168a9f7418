// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the progress window is given, as plain values: finished challenges
// of one user, the days the history keeps of them added up, and the
// per-character totals. The program fills them from the history store;
// texts are UTF-8, times are whole seconds since the epoch (UTC) and ticks
// are tenths of a second, as everywhere in the engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/challenge_measures.h"

namespace tamoro {

struct ProgressChallenge {
  std::int64_t finishedUtc = 0;  // when it finished, seconds since the epoch
  std::int32_t utcOffset = 0;    // the local offset east of UTC then, seconds
  std::string course;            // the course as the window names it
  std::int32_t targetCount = 0;  // characters of the challenge
  bool randomOrder = true;       // false for text order
  std::uint32_t ticks = 0;       // the challenge time
  std::uint32_t wrongKeys = 0;   // wrong keystrokes
  std::uint32_t hits = 0;        // correct keystrokes
};

ChallengeFigures FiguresOf(const ProgressChallenge& challenge);

// The challenges of one course that finished on one local day, added up.
struct ProgressDay {
  std::string course;    // as the window names it
  std::int64_t day = 0;  // days since 1970-01-01 on the clock of each challenge
  std::uint32_t count = 0;
  std::int64_t firstUtc = 0;  // the first one's finish
  std::int64_t lastUtc = 0;   // and the last one's
  MeasureSpreads measures;    // rolling averages over all the course's challenges
};

// The steps of a course's lessons: when characters were first expected.
struct CourseSteps {
  std::string course;  // as the window names it
  struct Step {
    std::int64_t finishedUtc = 0;
    std::string keys;  // code page 932 bytes
  };
  std::vector<Step> steps;  // oldest first
};

// One practice character (a code page 932 byte, 33..126 or 161..223).
struct KeyTotal {
  std::uint8_t code = 0;
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  std::uint64_t hitTicks = 0;  // the ticks of its hits, added up
};

}  // namespace tamoro
