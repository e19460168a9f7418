// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/window_lessons.h"

#include "ui/dialogs/lesson_dialog.h"

namespace tamoro {

// Forwards the lessons' questions and messages to the user interface, keeping only a borrowed
// pointer and reference, so the window and message boxes must outlive its calls.
WindowLessonAsker::WindowLessonAsker(QWidget* owner, MessageBoxes& messages)
    : owner_(owner), messages_(messages) {}

bool WindowLessonAsker::AskChoice(lessons::LessonChoice& choice,
                                  const lessons::LessonStandingText& standing) {
  // The dialog's own result goes back to the lessons unchanged.
  return RunLessonDialog(owner_, messages_, choice, standing);
}

void WindowLessonAsker::Tell(const std::string& message) { messages_.Show(message); }

}  // namespace tamoro
