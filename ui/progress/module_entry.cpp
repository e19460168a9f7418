// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one symbol the progress module exports (ui/progress/progress_module.h).
#include "ui/progress/progress_module.h"
#include "ui/progress/progress_window.h"

extern "C" Q_DECL_EXPORT tamoro::ProgressPanel* tamoro_open_progress_window(
    QWidget* mainWindow, tamoro::ProgressFeed* feed) {
  auto* window = new tamoro::TProgressWindow(mainWindow, *feed);
  window->show();
  return window;
}
