// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the records window, computed from the statistics table alone:
// the best times and averages of the fixed courses, and the characters
// mistyped most with their rates. All texts are code page 932.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/stats_table.h"

namespace tamoro {

inline constexpr int kRecordCourses = 3;    // the fixed courses, statistics columns 0..2
inline constexpr int kRecordPositions = 6;  // places 1..5, then the average
inline constexpr int kMissRateEntries = 20;

// texts[p][j]: course column p, place j + 1 for j < 5, the average for j = 5.
// A stored 0 gives ""; any other value is tenths of a second, shown with 4
// significant digits in the "%g" style and "秒" (453 gives "45.3秒").
using BestTimeTexts = std::array<std::array<std::string, kRecordPositions>, kRecordCourses>;
BestTimeTexts BuildBestTimeTexts(const StatsTableCells& table);

struct MissRateEntry {
  std::uint8_t code;  // the practice character, a single code page 932 byte
  double rate;        // mistypes per keystroke of that character, in percent
};

// The characters with hits and a rate above 0, highest rate first, equal
// rates in row order, at most kMissRateEntries of them. Row 157 (every other
// key) is never listed.
std::vector<MissRateEntry> BuildMissRateList(const StatsTableCells& table);

// The character, "･･･" and the rate with 3 significant digits and "%" ("a･･･33.3%").
std::string MissRateText(const MissRateEntry& entry);

// `value` in the "%g" style with `digits` significant digits: fixed notation
// unless the exponent is below -4 or at least `digits`, trailing zeros and a
// trailing point dropped. Independent of the C locale.
std::string SignificantText(double value, int digits);

}  // namespace tamoro
