// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prepares an engine's state the way a test needs it: the change is made on
// a copy of the whole state, which the engine then takes through Restore.
#pragma once

#include "engine/practice_engine.h"

namespace tamoro::testing {

template <class Change>
void Arrange(PracticeEngine& engine, Change change) {
  PracticeState state = engine.State();
  change(state);
  engine.Restore(state);
}

}  // namespace tamoro::testing
