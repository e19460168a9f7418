// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the history names a course: by the name the profile stores it by
// ("" for none), so that every row of the course table is a course the
// history knows.
#pragma once

#include <string>

#include "engine/course.h"

namespace tamoro {

inline const char* StoredCourseName(Course course) {
  const CourseRow* row = CourseRowOf(course);
  return row != nullptr ? row->storedName : "";
}

// The course of a stored name; Course::None for one this program does not know.
inline Course CourseOfStoredName(const std::string& name) {
  const CourseRow* row = CourseRowNamed(name);
  return row ? row->course : Course::None;
}

}  // namespace tamoro
