// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons as the main window offers them: the lesson dialog, each
// user's choice of path and target, and the texts made from the user's
// recent challenges. The word list is read at the first text, never at
// start; a list that cannot be read is said once, with the program's
// message box, and no lesson text is made.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/ports.h"
#include "lessons/lesson_planner.h"
#include "ui/dialogs/lesson_dialog.h"
#include "ui/history/challenge_history.h"

namespace tamoro {

class WindowLessons : public LessonTexts {
 public:
  // Each key's figures in the user's recent challenges, newest first.
  using RecentFigures = std::function<lessons::KeyHistories(const std::string& user)>;

  // `wordListPath` is asked for the word list's path at the first text.
  WindowLessons(QWidget* owner, MessageBoxes& messages, std::function<std::string()> wordListPath,
                RecentFigures recentFigures);

  std::optional<std::string> Choose(const std::string& user) override;
  std::optional<Lesson> Next(const std::string& user) override;

 private:
  std::optional<lessons::LessonPlan> Plan(const std::string& user);

  QWidget* owner_;
  MessageBoxes& messages_;
  std::function<std::string()> wordListPath_;
  std::optional<lessons::LessonPlanner> planner_;
  RecentFigures recentFigures_;
  std::map<std::string, LessonChoice> choices_;  // by user
  // The step of the text each user's lesson was last given, by user and path.
  std::map<std::pair<std::string, lessons::LessonPath>, int> steps_;
  bool toldNoList_ = false;
};

// The figures each key had in the user's latest challenges, newest first,
// from the history; none when the history cannot be opened or read (the
// lessons then start again from the first step).
lessons::KeyHistories RecentFiguresIn(StartDirectoryHistory& history, const std::string& user);

}  // namespace tamoro
