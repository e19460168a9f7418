// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of the measures that shorten the start are taken (docs/startup.md
// lists them, what each saves and the order they need). All are taken
// unless the environment variable TAMORO_PLAIN_START says otherwise, so that
// a start-up fault can be bisected without a rebuild:
//   TAMORO_PLAIN_START=1          none of them: the start as Qt does it alone
//   TAMORO_PLAIN_START=heap,bus   all but the ones named (comma-separated)
// Names: heap (the start heap), background (the background start thread),
// bus (the session bus check), pictures (the start pictures drawn at build
// time). Unknown names are ignored; empty or 0 takes every measure.
#pragma once

namespace tamoro {

struct StartMeasures {
  bool heap = true;
  bool background = true;
  bool bus = true;
  bool pictures = true;

  bool operator==(const StartMeasures&) const = default;
};

// The measures that a TAMORO_PLAIN_START value (nullptr when unset) leaves.
StartMeasures StartMeasuresFor(const char* plainStart);

// The measures this process's environment leaves.
StartMeasures StartMeasuresFromEnvironment();

}  // namespace tamoro
