// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "base/decimal.h"
#include "engine/practice_engine.h"

namespace tamoro {

// The dialog comes every time, also when the lessons are in force already;
// Cancel leaves everything as it was.
void PracticeEngine::CMLessonCourse() {
  const std::optional<LessonTexts::Lesson> lesson =
      Ports().lessons.Choose(statistics_.CurrentUser, LessonCount());
  if (lesson) TakeLesson(*lesson);
}

// The lesson course in force without its text yet (chosen in an earlier
// run, or before a change of user), or with a text made for another count:
// the text is made now, at the start of a challenge, so that nothing of the
// lessons is read at start-up. Should that fail, the text held stays.
void PracticeEngine::PrepareLesson() {
  if (options_.CurrentCourse != Course::Lesson) return;
  if (text_.HoldsLesson && text_.LessonCount == LessonCount()) return;
  const std::optional<LessonTexts::Lesson> lesson =
      Ports().lessons.Next(statistics_.CurrentUser, LessonCount());
  if (lesson) TakeLesson(*lesson);
}

// The custom course's count, as far as a lesson's text reaches.
int PracticeEngine::LessonCount() const {
  return std::clamp<int>(DecimalValue(options_.CustomCount), 1, kPracticeTextSize);
}

// After a finished lesson challenge: the next text, and the keys it adds
// said on a line below the verdict, as a verdict's remark on misses is.
void PracticeEngine::NextLesson(const std::string& verdict) {
  const std::optional<LessonTexts::Lesson> lesson =
      Ports().lessons.Next(statistics_.CurrentUser, LessonCount());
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
