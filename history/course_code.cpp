// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/course_code.h"

#include <array>
#include <utility>

namespace tamoro {
namespace {

// Translates courses to their stored numbers and back by scanning one table, so both directions
// agree as long as each course and each number stands in it once.
constexpr std::array<std::pair<Course, std::int64_t>, 5> kCourseCodes = {{
    {Course::None, 0},
    {Course::Vexla, 1},
    {Course::Lidra, 2},
    {Course::Qorin, 3},
    {Course::Custom, 4},
}};

}  // namespace

std::int64_t CourseCode(Course course) {
  for (const auto& [known, code] : kCourseCodes) {
    if (known == course) return code;
  }
  // A course without a row gets 0, the number of Course::None.
  return 0;
}

Course CourseFromCode(std::int64_t code) {
  for (const auto& [course, known] : kCourseCodes) {
    if (known == code) return course;
  }
  return Course::None;
}

}  // namespace tamoro
