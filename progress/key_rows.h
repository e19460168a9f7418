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

struct KeyRow {
  std::uint8_t code = 0;  // code page 932 byte
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  double missRate = 0;     // misses / (hits + misses), percent
  double meanSeconds = 0;  // per hit; 0 without hits
};

KeyRow RowOf(const KeyTotal& total);

// The rows of every key with a keystroke, slowest first; equal times keep
// the order of their codes.
std::vector<KeyRow> KeyRows(const std::vector<KeyTotal>& totals);

}  // namespace tamoro
