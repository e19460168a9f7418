// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user commands of the main window (302 new user, 303 user selection):
// each runs its dialog over the window, then shows what the registry says
// it did: its warnings, then the fields for the user now current.
#pragma once

#include <QWidget>

#include "engine/practice_engine.h"

namespace tamoro {

void RunNewUser(QWidget* window, PracticeEngine& engine, MessageBoxes& messages);
void RunSelectUser(QWidget* window, PracticeEngine& engine, MessageBoxes& messages);

}  // namespace tamoro
