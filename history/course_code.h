// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number each course is stored as. The numbers are part of the file
// format: a new course takes a new number, and none is ever reused.
#pragma once

#include <cstdint>

#include "engine/course.h"

namespace tamoro {

std::int64_t CourseCode(Course course);

// The course of a stored number; Course::None for a number this program
// does not know.
Course CourseFromCode(std::int64_t code);

}  // namespace tamoro
