// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the progress window asks of the program: a feed of what it shows,
// a plain interface, so that the window is tested with a fake one.
#pragma once

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/store_outcome.h"
#include "progress/column_series.h"
#include "progress/progress_data.h"

namespace tamoro {

// What the program gives the window; it outlives every window.
class ProgressFeed {
 public:
  virtual ~ProgressFeed() = default;
  // The current user's name, UTF-8; empty when no user is selected.
  virtual std::string User() = 0;
  // True when what follows is read without waiting for the history to
  // open; otherwise it begins opening and the window is told when it may
  // read (TProgressWindow::FeedReady).
  virtual bool ReadsAtOnce() { return true; }
  // The first and the last finish from `sinceUtc` on (seconds since the
  // epoch), the last one's offset, and how many finished, counted up to
  // kManyChallenges; nullopt without a challenge.
  struct Span {
    std::int64_t firstUtc = 0;
    std::int64_t lastUtc = 0;
    std::int32_t lastOffset = 0;
    std::int64_t count = 0;
  };
  virtual std::optional<Span> SpanFrom(std::int64_t sinceUtc) = 0;
  // Adds the current user's challenges from `sinceUtc` on to `series`,
  // oldest first: each of them, or with `byDay` the days the history keeps
  // of them added up (those of a day that began before `sinceUtc` each,
  // and each course's latest challenges after the days).
  virtual void Load(std::int64_t sinceUtc, bool byDay, ColumnSeries& series) = 0;
  // The steps of the current user's lessons (a key learnt).
  virtual CourseSteps LessonSteps() = 0;
  // Writes the current user's challenges from `sinceUtc` on, oldest
  // first, to the CSV file `path` (progress/csv_export.h), off the
  // interface thread; `done` follows on the interface thread with the
  // outcome, unless the program ends first, which gives the export up and
  // keeps the file as it was.
  virtual void ExportCsv(std::int64_t sinceUtc, const std::string& path,
                         std::function<void(const StoreOutcome&)> done) = 0;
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
