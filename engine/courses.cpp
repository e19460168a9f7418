// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/cp932.h"
#include "base/decimal.h"
#include "base/join_path.h"
#include "engine/commands.h"
#include "engine/practice_engine.h"

namespace tamoro {
namespace {

struct CourseItem {
  Course course;
  int command;
  const char* fileName;  // fixed courses: the practice file in StartDir
};

constexpr CourseItem kCourseItems[] = {
    {Course::Vexla, command::kCourse1, "Vexla"},
    {Course::Lidra, command::kCourse2, "Lidra"},
    {Course::Qorin, command::kCourse3, "Qorin"},
    {Course::Custom, command::kCustomCourse, nullptr},
};

const CourseItem& ItemOf(Course course) {
  for (const CourseItem& item : kCourseItems) {
    if (item.course == course) return item;
  }
  return kCourseItems[3];
}

}  // namespace

void PracticeEngine::SelectFixedCourse(Course course) {
  const CourseItem& item = ItemOf(course);
  if (Ports().menu.IsChecked(item.command)) return;
  MarkCourse(course);
  options_.TargetCount = 40;
  options_.RandomOrder = 1;
  paths_.PracticePath = JoinPath(paths_.StartDir, item.fileName);
  OpenPracticeFile();
}

// The custom course works on whatever text is loaded, with its own count and order.
void PracticeEngine::TakeCustomCourse() {
  MarkCourse(Course::Custom);
  options_.TargetCount = DecimalValue(options_.CustomCount);
  options_.RandomOrder = options_.CustomRandom;
}

Course PracticeEngine::CurrentCourse() const {
  for (const CourseItem& item : kCourseItems) {
    if (Ports().menu.IsChecked(item.command)) return item.course;
  }
  return Course::None;
}

void PracticeEngine::MarkCourse(Course course) {
  for (const CourseItem& item : kCourseItems) {
    Ports().menu.SetChecked(item.command, item.course == course);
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
  if (Ports().menu.IsChecked(command::kCustomCourse)) return;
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
