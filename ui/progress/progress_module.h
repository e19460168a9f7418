// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The meeting point of the program and the progress window, which lives in
// a module of its own that the program loads when the window is first
// opened, so that the main window's start never pays for it. The program
// hands the window a feed of what it shows; the window answers to the
// program through a panel. Both are plain interfaces: the module calls
// nothing of the program by name.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>

#include "progress/progress_data.h"

namespace tamoro {

// What the program gives the window; it outlives every window.
class ProgressFeed {
 public:
  virtual ~ProgressFeed() = default;
  // The current user's finished challenges from `sinceUtc` on (seconds
  // since the epoch); user empty when no user is selected.
  virtual ProgressData Load(std::int64_t sinceUtc) = 0;
  // The current user's key totals over the same challenges. Asked only
  // when a view of keys is shown, as a long history takes longer to add up.
  virtual std::vector<KeyTotal> LoadKeys(std::int64_t sinceUtc) = 0;
  // The calendar time now, seconds since the epoch.
  virtual std::int64_t NowUtc() = 0;
  // The keyboard chart (BITMAP_KEYBORD) at `devicePixelRatio`.
  virtual QPixmap KeyboardPicture(qreal devicePixelRatio) = 0;
  // Shows `text` in the program's message box (caption Tamoro, the
  // exclamation icon, one OK) over the active window.
  virtual void Warn(const QString& text) = 0;
};

// One open progress window, as the program sees it. The window deletes
// itself when closed; the program watches Widget() to know.
class ProgressPanel {
 public:
  virtual QWidget* Widget() = 0;
  // Draws again from the feed: a challenge finished or the user changed.
  virtual void Reload() = 0;

 protected:
  ~ProgressPanel() = default;
};

// The module's one entry: opens a progress window owned by `mainWindow`,
// beside it, and shows it.
using OpenProgressWindowFunction = ProgressPanel* (*)(QWidget* mainWindow, ProgressFeed* feed);
inline constexpr const char* kOpenProgressWindowSymbol = "tamoro_open_progress_window";

}  // namespace tamoro
