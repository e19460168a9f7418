// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The course whose menu item carries the check mark.
#pragma once

namespace tamoro {

enum class Course { None, Vexla, Lidra, Qorin, Custom };

// Statistics column of a fixed course (0, 1, 2); -1 for the custom course or none.
constexpr int CourseColumn(Course course) {
  switch (course) {
    case Course::Vexla:
      return 0;
    case Course::Lidra:
      return 1;
    case Course::Qorin:
      return 2;
    default:
      return -1;
  }
}

}  // namespace tamoro
