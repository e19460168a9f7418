// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The courses of the course menu. Everything that differs from one course to
// another is one row of one table (course_table.cpp): a new course is a new
// row there, a value here and, when it has one, its practice file among the
// data files.
#pragma once

#include <span>
#include <string_view>

namespace tamoro {

class PracticeEngine;

// The course in force; None until the settings or a course command choose one.
enum class Course { None, Vexla, Lidra, Qorin, Custom, Lesson, Romaji };

// A band text (0..12) of one course where it differs from the shared one.
struct BandOverride {
  int band;
  const char* text;  // UTF-8
};

// What the teacher says at a finish of the course.
struct CourseVerdicts {
  // The course's name inside its place texts ("…Vexlaコースの最高記録…").
  // nullptr for a course without best times: its finish gets a tip chosen by
  // the time, and no remark on mistypes.
  const char* placeName;
  std::span<const BandOverride> bandOverrides;
};

// The verdicts of the custom course: a tip at every finish.
inline constexpr CourseVerdicts kTipVerdicts{nullptr, {}};

// The statistics column of a course without best times, averages and counts.
inline constexpr int kNoStatsColumn = -1;

struct CourseRow {
  Course course;
  int command;                       // the command number of its menu item
  const char* menuText;              // UTF-8, "&" before the mnemonic
  const char* label;                 // UTF-8, its name where no mnemonic goes (a chart's legend)
  void (PracticeEngine::*choose)();  // what its menu item does
  // The practice file in the start directory that choosing the course loads;
  // nullptr for a course that keeps the text loaded last.
  const char* practiceFile;
  const char* storedName;  // the value of course= in the profile
  int statsColumn;         // its column of the per-course rows of StatsTable, or kNoStatsColumn
  CourseVerdicts verdicts;
};

// Every course, in menu order.
std::span<const CourseRow> CourseRows();

// The row of `course`; nullptr for Course::None.
const CourseRow* CourseRowOf(Course course);

// The row stored by `name` (the value of course=); nullptr for a name no
// course has.
const CourseRow* CourseRowNamed(std::string_view name);

// The statistics column of `course`; kNoStatsColumn for none.
int CourseColumn(Course course);

}  // namespace tamoro
