// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/course.h"
#include "engine/practice_engine.h"

namespace tamoro {
namespace {

constexpr BandOverride kLidraBands[] = {
    {6, "結構うまく打てるようになってきたみたいじゃないか。"},
    {12, "ガラッと毛ヅヤ変わって、カイ食いも良くなってきました。"},
};

constexpr BandOverride kQorinBands[] = {
    {0, "なんでやねんッ もうきみとはやってれんわッ"},
    {12, "ガラッと毛ヅヤ変わって、カイ食いも良くなってきました。"},
};

// The three fixed courses load their own file with a count of 40 in random
// order; the custom course keeps the text and takes its own count and order.
constexpr CourseRow kCourseRows[] = {
    {Course::Vexla,
     305,
     "Vexlaコース(&V)",
     "Vexlaコース",
     &PracticeEngine::CMCourse1,
     "Vexla",
     "vexla",
     0,
     {"Vexla", {}}},
    {Course::Lidra,
     306,
     "Lidraコース(&L)",
     "Lidraコース",
     &PracticeEngine::CMCourse2,
     "Lidra",
     "lidra",
     1,
     {"Lidra", kLidraBands}},
    {Course::Qorin,
     307,
     "Qorinコース(&Q)",
     "Qorinコース",
     &PracticeEngine::CMCourse3,
     "Qorin",
     "qorin",
     2,
     {"Qorin", kQorinBands}},
    {Course::Custom, 308, "カスタムコース(&C)", "カスタムコース", &PracticeEngine::CMCustomCourse,
     nullptr, "custom", kNoStatsColumn, kTipVerdicts},
    // The lessons make their own texts and take the custom course's count
    // and verdicts.
    {Course::Lesson, 313, "レッスン(&S)", "レッスン", &PracticeEngine::CMLessonCourse, nullptr,
     "lesson", kNoStatsColumn, kTipVerdicts},
    // The practice file's kana typed in romaji, as the romaji lessons are,
    // with the custom course's count and verdicts.
    {Course::Romaji, 314, "ローマ字で練習(&T)", "ローマ字", &PracticeEngine::CMRomajiCourse,
     nullptr, "romaji", kNoStatsColumn, kTipVerdicts},
};

}  // namespace

std::span<const CourseRow> CourseRows() { return kCourseRows; }

const CourseRow* CourseRowOf(Course course) {
  for (const CourseRow& row : kCourseRows) {
    if (row.course == course) return &row;
  }
  return nullptr;
}

const CourseRow* CourseRowNamed(std::string_view name) {
  for (const CourseRow& row : kCourseRows) {
    if (name == row.storedName) return &row;
  }
  return nullptr;
}

int CourseColumn(Course course) {
  const CourseRow* row = CourseRowOf(course);
  return row ? row->statsColumn : kNoStatsColumn;
}

}  // namespace tamoro
