// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/tests/numbered_challenge.h"

namespace tamoro {

// Works out the whole challenge from n and user by fixed arithmetic, with no random source or kept
// state, so separate processes build equal challenges for the same n.
FinishedChallenge NumberedChallenge(std::int64_t n, const std::string& user) {
  FinishedChallenge challenge;
  challenge.finishedUtc = n;
  challenge.utcOffsetSeconds = 9 * 3600;
  challenge.user = user;
  challenge.course = static_cast<Course>(n % 5);
  challenge.courseFile = n % 5 == 4 ? "kana.txt" : "Vexla";
  challenge.targetCount = 40;
  challenge.randomOrder = n % 2 == 0;
  challenge.wrongKeys = static_cast<std::int16_t>(n % 7);
  std::uint32_t ticks = 0;
  const int distinct = 20 + static_cast<int>(n % 11);
  for (int k = 0; k < distinct; ++k) {
    // 13 and 94 share no factor, so up to 30 values of k give different codes, all from 33 to 126:
    // n = 1 starts 40, 53.
    const auto code = static_cast<std::uint8_t>(33 + (n * 7 + k * 13) % 94);
    KeyFigures& figures = challenge.keys[code];
    figures.hits += 1 + static_cast<std::uint32_t>((n + k) % 2);
    figures.misses += static_cast<std::uint32_t>((n * k) % 3 == 0);
    figures.hitTicks += 3 + static_cast<std::uint32_t>((n + k) % 20);
    // Adds this round's ticks alone, since no code repeats.
    ticks += figures.hitTicks;
  }
  challenge.ticks = static_cast<std::uint16_t>(ticks);
  return challenge;
}

}  // namespace tamoro
