// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window hands its progress windows: the current user's
// history from the store, the calendar clock, the keyboard chart and its
// message boxes. A store that cannot be opened or read shows as an empty
// history (the reason is on standard error).
#pragma once

#include <string>
#include <vector>

#include "engine/ports.h"
#include "engine/practice_engine.h"
#include "history/history_store.h"
#include "history/stored_series.h"
#include "ui/history/start_directory_history.h"
#include "ui/progress/csv_export_queue.h"
#include "ui/progress/progress_feed.h"

namespace tamoro {

// The name the window gives a stored challenge's course: the course's
// label, with the practice file for a course that keeps the text loaded
// last ("カスタムコース: kana.txt"); "コースなし" for none.
std::string CourseLabel(Course course, const std::string& courseFile);

// A challenge as it is stored.
ProgressChallenge ProgressChallengeOf(const FinishedChallenge& finished);
// Its keys' figures, by code.
std::vector<KeyTotal> KeyTotalsOf(const FinishedChallenge& finished);

class ProgramProgressFeed : public ProgressFeed {
 public:
  ProgramProgressFeed(const PracticeEngine& engine, StartDirectoryHistory& history,
                      CalendarClock& clock, MessageBoxes& messages);

  std::string User() override;
  std::optional<Span> SpanFrom(std::int64_t sinceUtc) override;
  void Load(std::int64_t sinceUtc, bool byDay, ColumnSeries& series) override;
  bool ReadsAtOnce() override;
  // Reads through a connection of its own on the export's thread.
  void ExportCsv(std::int64_t sinceUtc, const std::string& path,
                 std::function<void(const StoreOutcome&)> done) override;
  CourseSteps LessonSteps() override;
  std::vector<KeyTotal> LoadKeys(std::int64_t sinceUtc) override;
  std::int64_t NowUtc() override;
  QPixmap KeyboardPicture(qreal devicePixelRatio) override;
  void Warn(const QString& text) override;

 private:
  const PracticeEngine& engine_;
  StartDirectoryHistory& history_;
  CalendarClock& clock_;
  MessageBoxes& messages_;
  CsvExportQueue exports_;
};

}  // namespace tamoro
