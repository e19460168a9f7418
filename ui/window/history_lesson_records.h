// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the lessons read from and keep in the history of the start
// directory: each key's figures in the user's latest challenges and each
// user's choice of path and target. A history that cannot be opened, read
// or written is said on standard error; the lessons then go on without it.
#pragma once

#include "ui/history/challenge_history.h"
#include "ui/window/window_lessons.h"

namespace tamoro {

class HistoryLessonRecords : public LessonRecords {
 public:
  explicit HistoryLessonRecords(StartDirectoryHistory& history);

  lessons::KeyHistories RecentFigures(const std::string& user) override;
  std::optional<LessonChoice> StoredChoice(const std::string& user) override;
  bool StoreChoice(const std::string& user, const LessonChoice& choice) override;

 private:
  StartDirectoryHistory& history_;
};

}  // namespace tamoro
