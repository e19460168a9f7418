// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the progress window asks of the program: a feed of what it shows,
// a plain interface, so that the window is tested with a fake one.
#pragma once

#include <QPixmap>
#include <QString>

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

}  // namespace tamoro
