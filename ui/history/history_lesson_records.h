// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the lessons read from and keep in the history of the start
// directory: each key's figures in the user's latest challenges and each
// user's choice of path and target. A history that cannot be opened, read
// or written is said on standard error; the lessons then go on without it.
#pragma once

#include "lessons/lesson_coach.h"
#include "ui/history/start_directory_history.h"

namespace tamoro {

class HistoryLessonRecords : public lessons::LessonRecords {
 public:
  explicit HistoryLessonRecords(StartDirectoryHistory& history);

  lessons::KeyHistories RecentFigures(const std::string& user) override;
  std::optional<lessons::LessonChoice> StoredChoice(const std::string& user) override;
  bool StoreChoice(const std::string& user, const lessons::LessonChoice& choice) override;

 private:
  StartDirectoryHistory& history_;
};

}  // namespace tamoro
