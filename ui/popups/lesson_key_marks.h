// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keyboard window draws over its chart while a lesson is the course
// in force: every key the lesson has unlocked tinted, and the keys of the
// current step, the ones being learnt, tinted more strongly and outlined.
#pragma once

#include <QPainter>

#include "lessons/lesson_coach.h"

namespace tamoro {

void PaintLessonKeyMarks(QPainter& painter, const lessons::LessonKeys& keys);

}  // namespace tamoro
