// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's comment on a finished challenge.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/course.h"
#include "engine/stats_table.h"

namespace tamoro {

// What the course test makes of a time: a place text, a band text or nothing.
struct Judgement {
  enum class Kind { None, Place, Band };
  Kind kind = Kind::None;
  int index = 0;  // place 1..5 or band 0..12
  friend bool operator==(const Judgement&, const Judgement&) = default;
};

// Judges time t (ticks) against the five best times (0 = empty) and the
// average. All values are unsigned 32-bit and the band bounds average ± k
// wrap modulo 2^32, so with an average below 150 the lowest bands can be
// unreachable and every time under the last bound that did not wrap gets
// band 12.
Judgement JudgeTime(std::uint32_t t, const std::array<std::uint32_t, kTopTimePlaces>& places,
                    std::uint32_t average);

// The whole message for a challenge that ended on `course` after
// `finalTicks` with `missCount` wrong keystrokes, judged against `table` as
// it stood before the challenge.
std::string VerdictText(const StatsTableCells& table, Course course, std::uint16_t finalTicks,
                        std::int16_t missCount);

}  // namespace tamoro
