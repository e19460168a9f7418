// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// history_kill_writer DATABASE USER: opens the history and adds numbered
// challenges after the ones it holds until it is killed, writing the number
// of each one to standard output once it is stored.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "history/history_store.h"
#include "history/tests/numbered_challenge.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATABASE USER\n", argv[0]);
    return 2;
  }
  const std::string user = argv[2];
  try {
    auto store = tamoro::HistoryStore::Open(argv[1]).store;
    auto n =
        static_cast<std::int64_t>(store->Challenges(user, tamoro::TimeRange::Everything()).size());
    for (;;) {
      store->Add(tamoro::NumberedChallenge(++n, user));
      const std::string line = std::to_string(n) + "\n";
      if (write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
    }
  } catch (const tamoro::HistoryError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
