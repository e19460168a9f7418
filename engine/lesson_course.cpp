// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice_engine.h"

namespace tamoro {

// The dialog comes every time, also when the lessons are in force already;
// Cancel leaves everything as it was.
void PracticeEngine::CMLessonCourse() {
  const std::optional<LessonTexts::Lesson> lesson = Ports().lessons.Choose(statistics_.CurrentUser);
  if (lesson) TakeLesson(*lesson);
}

// The lesson course in force without its text yet (chosen in an earlier
// run, or before a change of user): the text is made now, at the start of
// a challenge, so that nothing of the lessons is read at start-up.
void PracticeEngine::PrepareLesson() {
  if (options_.CurrentCourse != Course::Lesson || text_.HoldsLesson) return;
  const std::optional<LessonTexts::Lesson> lesson = Ports().lessons.Next(statistics_.CurrentUser);
  if (lesson) TakeLesson(*lesson);
}

// After a finished lesson challenge: the next text, and the keys it adds
// said on a line below the verdict, as a verdict's remark on misses is.
void PracticeEngine::NextLesson(const std::string& verdict) {
  const std::optional<LessonTexts::Lesson> lesson = Ports().lessons.Next(statistics_.CurrentUser);
  if (!lesson) return;
  TakeLesson(*lesson);
  if (!lesson->remark.empty()) Ports().display.SetMessageText(verdict + "\n" + lesson->remark);
}

void PracticeEngine::TakeLesson(const LessonTexts::Lesson& lesson) {
  TakeLessonText(lesson.text, lesson.inRomaji);
  text_.WrittenLines = lesson.written;
}

// The lesson's line on display as it is written: line i of a challenge is
// line i of the text, read in text order from its start.
void PracticeEngine::ShowWrittenLine() {
  const std::size_t line = static_cast<std::size_t>(challenge_.TypedCount / kLineCells);
  const bool shown =
      CurrentCourse() == Course::Lesson && text_.HoldsLesson && line < text_.WrittenLines.size();
  Ports().display.SetWrittenWords(shown ? text_.WrittenLines[line] : WrittenLine{});
}

}  // namespace tamoro
