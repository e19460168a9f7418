// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window's table of keys: for every character practised,
// hits, misses, miss rate and mean time per hit.
#pragma once

#include <cstdint>
#include <vector>

#include "progress/progress_data.h"

namespace tamoro {

// Below this many keystrokes a key's miss rate and time tell little (5
// keystrokes with 2 misses are 40 %): its figures are shown as uncertain.
inline constexpr std::uint64_t kSureKeystrokes = 20;

struct KeyRow {
  std::uint8_t code = 0;  // code page 932 byte
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  double missRate = 0;     // misses / (hits + misses), percent
  double meanSeconds = 0;  // per hit; 0 without hits
  bool uncertain = false;  // fewer than kSureKeystrokes keystrokes
};

// The keys of one script the views can be narrowed to.
enum class KeyScript { All, Kana, Ascii };
bool InScript(std::uint8_t code, KeyScript script);

// The totals of `script`'s characters.
std::vector<KeyTotal> OfScript(const std::vector<KeyTotal>& totals, KeyScript script);

KeyRow RowOf(const KeyTotal& total);

// The rows of every key with a keystroke, slowest first; equal times keep
// the order of their codes.
std::vector<KeyRow> KeyRows(const std::vector<KeyTotal>& totals);

}  // namespace tamoro
