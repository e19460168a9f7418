// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One finished challenge as the history keeps it: who typed what, when,
// how long it took and how each expected character went. Ticks are tenths
// of a second; names are code page 932 bytes, file names file-system bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/course.h"

namespace tamoro {

// The figures CountKey adds to a character's row, for one challenge or summed
// over several: correct keystrokes, wrong keystrokes while it was expected,
// and the ticks from the previous hit to each of its hits.
struct KeyFigures {
  std::uint32_t hits = 0;
  std::uint32_t misses = 0;
  std::uint32_t hitTicks = 0;

  // Adds the figures of another challenge, wrapping as the table's cells do.
  KeyFigures& operator+=(const KeyFigures& more) {
    hits += more.hits;
    misses += more.misses;
    hitTicks += more.hitTicks;
    return *this;
  }
  friend bool operator==(const KeyFigures&, const KeyFigures&) = default;
};

// Figures per expected character code (0..255).
using KeyFiguresByCode = std::map<std::uint8_t, KeyFigures>;

struct FinishedChallenge {
  std::int64_t finishedUtc = 0;       // seconds since the epoch
  std::int32_t utcOffsetSeconds = 0;  // local time minus UTC at the finish
  std::string user;                   // the full user name
  Course course = Course::None;       // the course checked at the finish
  std::string courseFile;  // file name (no directory) of the practice file, "" for a lesson
  std::int16_t targetCount = 0;
  bool randomOrder = true;
  std::uint16_t ticks = 0;     // the challenge's time (FinalTicks)
  std::int16_t wrongKeys = 0;  // MissCount
  KeyFiguresByCode keys;       // every code expected in the challenge

  friend bool operator==(const FinishedChallenge&, const FinishedChallenge&) = default;
};

}  // namespace tamoro
