// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random order of the practice line: the run-time library's linear
// congruential generator, reseeded for every cell from the calendar time.
#pragma once

#include <cstdint>

namespace tamoro {

// The generator bit for bit: a 32-bit state that seeding sets to a 16-bit
// value; each draw advances the state and returns its bits 16..30.
class LibraryRandom {
 public:
  void Seed(std::uint16_t seed) { state_ = seed; }
  int Draw() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_ = 1;
};

// Position in a practice text of `textLength` characters that cell 0..19 of a
// random line shows at calendar time `seconds`. The cell is reseeded with
// ((cell + 1)^2 * seconds) mod 65536, so a line depends only on the second.
// A length below 1 is read as 1 (position 0) rather than dividing by zero.
int RandomLinePosition(int cell, std::int64_t seconds, int textLength);

}  // namespace tamoro
