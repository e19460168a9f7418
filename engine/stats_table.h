// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The current user's statistics: 170 rows of 3 unsigned 32-bit cells.
// Rows 0..156 count keystrokes per practice character, row 157 every other
// code, rows 161..165 the five best times of each fixed course (one column
// per course), row 167 the course averages and row 168 the challenge counts.
// Rows 158..160, 166 and 169 are reserved and carried through unchanged.
// All arithmetic wraps modulo 2^32; times are in ticks (tenths of a second).
#pragma once

#include <array>
#include <cstdint>

namespace tamoro {

inline constexpr int kStatsRows = 170;
inline constexpr int kStatsColumns = 3;
inline constexpr int kOtherRow = 157;
inline constexpr int kTopTimeRow = 161;  // place 1; place k is row 160 + k
inline constexpr int kTopTimePlaces = 5;
inline constexpr int kAverageRow = 167;
inline constexpr int kCountRow = 168;

inline constexpr int kCharRows = 157;  // rows 0..156: one per practice character

using StatsTableCells = std::array<std::array<std::uint32_t, kStatsColumns>, kStatsRows>;

// Columns of a character row.
inline constexpr int kHitColumn = 0;       // correct keystrokes on the character
inline constexpr int kMissColumn = 1;      // wrong keystrokes while it was expected
inline constexpr int kHitTicksColumn = 2;  // ticks from the previous hit to each hit on it

// Row of a character code: 33..126 in rows 0..93, the half-width katakana
// 161..223 in rows 94..156, every other code in the shared row 157.
constexpr int CharRow(std::uint8_t code) {
  if (code >= 33 && code <= 126) return code - 33;
  if (code >= 161 && code <= 223) return code - 67;
  return kOtherRow;
}

// Character code of row 0..156 (the inverse of CharRow).
constexpr std::uint8_t CharRowCode(int row) {
  return static_cast<std::uint8_t>(row <= 93 ? row + 33 : row + 67);
}

}  // namespace tamoro
