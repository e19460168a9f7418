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

using StatsTableCells = std::array<std::array<std::uint32_t, kStatsColumns>, kStatsRows>;

}  // namespace tamoro
