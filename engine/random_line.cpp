// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/random_line.h"

namespace tamoro {

// Gives each cell a seed of its own from its squared number and the time, then reduces one draw to
// a position within the text.
int RandomLinePosition(int cell, std::int64_t seconds, int textLength) {
  const std::uint32_t factor = static_cast<std::uint32_t>((cell + 1) * (cell + 1));
  const std::uint32_t time =
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds) & 0xFFFFu);
  LibraryRandom random;
  // Cell 2 at second 10000 gives 9 * 10000 = 90000, cut to the seed 24464.
  random.Seed(static_cast<std::uint16_t>(factor * time));
  return random.Draw() % (textLength < 1 ? 1 : textLength);
}

}  // namespace tamoro
