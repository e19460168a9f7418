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

namespace tamoro {

// What the lessons read from and keep in the history.
class LessonRecords {
 public:
  virtual ~LessonRecords() = default;
  // Each key's figures in the user's recent challenges, newest first.
  virtual lessons::KeyHistories RecentFigures(const std::string& user) = 0;
  // The user's kept choice; nullopt when none is kept or it cannot be read.
  virtual std::optional<LessonChoice> StoredChoice(const std::string& user) = 0;
  // Keeps the user's choice; false when it could not be kept.
  virtual bool StoreChoice(const std::string& user, const LessonChoice& choice) = 0;
};

class WindowLessons : public LessonTexts {
 public:
  // `wordListPath` is asked for the word list's path at the first text.
  WindowLessons(QWidget* owner, MessageBoxes& messages, std::function<std::string()> wordListPath,
                LessonRecords& records);

  std::optional<std::string> Choose(const std::string& user) override;
  std::optional<Lesson> Next(const std::string& user) override;

 private:
  LessonChoice ChoiceOf(const std::string& user);
  void KeepChoice(const std::string& user, const LessonChoice& choice);
  std::optional<lessons::LessonPlan> Plan(const LessonChoice& choice,
                                          const lessons::KeyHistories& figures);

  QWidget* owner_;
  MessageBoxes& messages_;
  std::function<std::string()> wordListPath_;
  std::optional<lessons::LessonPlanner> planner_;
  LessonRecords& records_;
  // The choices the history could not keep, by user: they hold for the session.
  std::map<std::string, LessonChoice> unstored_;
  // The step of the text each user's lesson was last given, by user and path.
  std::map<std::pair<std::string, lessons::LessonPath>, int> steps_;
  bool toldNoList_ = false;
};

}  // namespace tamoro
