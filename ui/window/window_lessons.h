// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the lessons ask the user in the main window: the lesson dialog over
// the window, and the program's message box.
#pragma once

#include <QWidget>

#include "engine/ports.h"
#include "lessons/lesson_coach.h"

namespace tamoro {

class WindowLessonAsker : public lessons::LessonAsker {
 public:
  WindowLessonAsker(QWidget* owner, MessageBoxes& messages);

  bool AskChoice(lessons::LessonChoice& choice,
                 const lessons::LessonStandingText& standing) override;
  void Tell(const std::string& message) override;

 private:
  QWidget* owner_;
  MessageBoxes& messages_;
};

}  // namespace tamoro
