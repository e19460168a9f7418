// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// history_seed DATABASE USER FINISHED_UTC CODE:HITS:MISSES:HIT_TICKS...:
// opens the history (creating it) and stores one finished lesson challenge
// of the user with the figures given per character code (decimal), so that
// a test can start the program on a history of its choice.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "history/history_store.h"

namespace {

// "CODE:HITS:MISSES:HIT_TICKS" into the challenge's figures; false when malformed.
bool AddFigures(const char* text, tamoro::FinishedChallenge& challenge) {
  unsigned code = 0;
  tamoro::KeyFigures figures;
  int end = 0;
  if (std::sscanf(text, "%u:%u:%u:%u%n", &code, &figures.hits, &figures.misses, &figures.hitTicks,
                  &end) != 4 ||
      text[end] != '\0' || code > 255) {
    return false;
  }
  challenge.keys[static_cast<std::uint8_t>(code)] = figures;
  challenge.ticks = static_cast<std::uint16_t>(challenge.ticks + figures.hitTicks);
  challenge.wrongKeys = static_cast<std::int16_t>(challenge.wrongKeys + figures.misses);
  challenge.targetCount = static_cast<std::int16_t>(challenge.targetCount + figures.hits);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s DATABASE USER FINISHED_UTC CODE:HITS:MISSES:HIT_TICKS...\n",
                 argv[0]);
    return 2;
  }
  tamoro::FinishedChallenge challenge;
  challenge.user = argv[2];
  challenge.finishedUtc = std::strtoll(argv[3], nullptr, 10);
  challenge.course = tamoro::Course::Lesson;
  for (int i = 4; i < argc; ++i) {
    if (!AddFigures(argv[i], challenge)) {
      std::fprintf(stderr, "%s: not CODE:HITS:MISSES:HIT_TICKS: %s\n", argv[0], argv[i]);
      return 2;
    }
  }
  try {
    tamoro::HistoryStore::Open(argv[1]).store->Add(challenge);
  } catch (const tamoro::HistoryError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
