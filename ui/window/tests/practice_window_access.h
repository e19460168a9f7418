// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's engine for tests and benchmarks that arrange its state
// (a practice file, a count, a course mark) without the dialogs.
#pragma once

#include "engine/practice_engine.h"
#include "ui/window/practice_window.h"

namespace tamoro::testing {

struct PracticeWindowAccess {
  static PracticeEngine& Engine(TPracticeWindow& window) { return window.engine_; }
};

}  // namespace tamoro::testing
