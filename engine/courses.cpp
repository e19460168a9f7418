#include "engine/commands.h"
#include "engine/cp932.h"
#include "engine/decimal.h"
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

std::string JoinPath(const std::string& dir, const char* name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

void SelectFixedCourse(PracticeEngine& e, Course course) {
  const CourseItem& item = ItemOf(course);
  if (e.Ports().menu.IsChecked(item.command)) return;
  e.MarkCourse(course);
  e.TargetCount = 40;
  e.RandomOrder = 1;
  e.PracticePath = JoinPath(e.StartDir, item.fileName);
  e.OpenPracticeFile();
}

// The custom course works on whatever text is loaded, with its own count and order.
void TakeCustomCourse(PracticeEngine& e) {
  e.MarkCourse(Course::Custom);
  e.TargetCount = DecimalValue(e.CustomCount);
  e.RandomOrder = e.CustomRandom;
}

}  // namespace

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
    TextLoaded = 1;
    return;
  }
  TextLoaded = 0;
  Ports().messages.Show(Sjis("ファイルを読み込めませんでした。"));
}

void PracticeEngine::CMCourse1() { SelectFixedCourse(*this, Course::Vexla); }
void PracticeEngine::CMCourse2() { SelectFixedCourse(*this, Course::Lidra); }
void PracticeEngine::CMCourse3() { SelectFixedCourse(*this, Course::Qorin); }

void PracticeEngine::CMCustomCourse() {
  if (Ports().menu.IsChecked(command::kCustomCourse)) return;
  TakeCustomCourse(*this);
}

// Whether or not the chosen file loads, the custom course is taken.
void PracticeEngine::CMOpenPractice() {
  const std::string pattern = FileFilter.empty() ? std::string("*.*") : FileFilter;
  std::optional<std::string> chosen = Ports().fileChooser.ChooseFile(pattern);
  if (!chosen) return;
  PracticePath = *chosen;
  OpenPracticeFile();
  TakeCustomCourse(*this);
}

}  // namespace tamoro
