// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice_engine.h"

namespace tamoro {

// The dialog comes every time, also when the lessons are in force already;
// Cancel leaves everything as it was.
void PracticeEngine::CMLessonCourse() {
  const std::optional<LessonTexts::Lesson> lesson = Ports().lessons.Choose(statistics_.CurrentUser);
  if (lesson) TakeLessonText(lesson->text, lesson->inRomaji);
}

// The lesson course in force without its text yet (chosen in an earlier
// run, or before a change of user): the text is made now, at the start of
// a challenge, so that nothing of the lessons is read at start-up.
void PracticeEngine::PrepareLesson() {
  if (options_.CurrentCourse != Course::Lesson || text_.HoldsLesson) return;
  const std::optional<LessonTexts::Lesson> lesson = Ports().lessons.Next(statistics_.CurrentUser);
  if (lesson) TakeLessonText(lesson->text, lesson->inRomaji);
}

// After a finished lesson challenge: the next text, and the keys it adds
// said on a line below the verdict, as a verdict's remark on misses is.
void PracticeEngine::NextLesson(const std::string& verdict) {
  const std::optional<LessonTexts::Lesson> lesson = Ports().lessons.Next(statistics_.CurrentUser);
  if (!lesson) return;
  TakeLessonText(lesson->text, lesson->inRomaji);
  if (!lesson->remark.empty()) Ports().display.SetMessageText(verdict + "\n" + lesson->remark);
}

}  // namespace tamoro
