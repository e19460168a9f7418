// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens progress windows through their module, which is loaded at the first
// opening and then stays: the program starts without it.
#pragma once

#include <QString>
#include <QWidget>

#include "engine/ports.h"
#include "ui/progress/progress_module.h"

namespace tamoro {

// Where the module is installed, as seen from the running program.
QString ProgressModulePath();

// Opens one more progress window owned by `mainWindow` with `feed`. When
// the module cannot be loaded, says so on standard error and in a message
// box and returns nullptr.
ProgressPanel* OpenProgressWindow(QWidget* mainWindow, ProgressFeed& feed, MessageBoxes& messages);

}  // namespace tamoro
