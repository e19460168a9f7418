// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/cp932.h"
#include "base/decimal.h"
#include "base/join_path.h"
#include "engine/practice_engine.h"

namespace tamoro {

void PracticeEngine::SelectFixedCourse(Course course) {
  if (options_.CurrentCourse == course) return;
  MarkCourse(course);
  options_.TargetCount = 40;
  options_.RandomOrder = 1;
  paths_.PracticePath = JoinPath(paths_.StartDir, CourseRowOf(course)->practiceFile);
  OpenPracticeFile();
}

// The custom course works on whatever text is loaded, with its own count and order.
void PracticeEngine::TakeCustomCourse() {
  MarkCourse(Course::Custom);
  options_.TargetCount = DecimalValue(options_.CustomCount);
  options_.RandomOrder = options_.CustomRandom;
}

// Taking up or leaving the lessons changes the caption too.
void PracticeEngine::MarkCourse(Course course) {
  const bool wasLesson = options_.CurrentCourse == Course::Lesson;
  options_.CurrentCourse = CourseRowOf(course) ? course : Course::None;
  ShowCourse();
  if (wasLesson != (options_.CurrentCourse == Course::Lesson)) UpdateTitle();
}

void PracticeEngine::ShowCourse() {
  for (const CourseRow& row : CourseRows()) {
    Ports().menu.SetChecked(row.command, row.course == options_.CurrentCourse);
  }
}

void PracticeEngine::OpenPracticeFile() {
  if (LoadPracticeText() != 0) {
    UpdateTitle();
    text_.TextLoaded = true;
    return;
  }
  text_.TextLoaded = false;
  Ports().messages.Show(Sjis("ファイルを読み込めませんでした。"));
}

void PracticeEngine::CMCourse1() { SelectFixedCourse(Course::Vexla); }
void PracticeEngine::CMCourse2() { SelectFixedCourse(Course::Lidra); }
void PracticeEngine::CMCourse3() { SelectFixedCourse(Course::Qorin); }

void PracticeEngine::CMCustomCourse() {
  if (options_.CurrentCourse == Course::Custom) return;
  TakeCustomCourse();
}

// Whether or not the chosen file loads, the custom course is taken.
void PracticeEngine::CMOpenPractice() {
  const std::string pattern =
      options_.FileFilter.empty() ? std::string("*.*") : options_.FileFilter;
  std::optional<std::string> chosen = Ports().fileChooser.ChooseFile(pattern);
  if (!chosen) return;
  paths_.PracticePath = *chosen;
  OpenPracticeFile();
  TakeCustomCourse();
}

}  // namespace tamoro
