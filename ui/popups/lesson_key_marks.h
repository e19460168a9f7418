// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keyboard window draws over its chart while a lesson is the course
// in force: every key the lesson has unlocked tinted, the keys of the
// current step, the ones being learnt, tinted more strongly and outlined,
// and every other key drawn from the chart in grey (`greyChart`), so that
// the chart's own green of the home keys does not pass for a key of the
// lesson.
#pragma once

#include <QPainter>
#include <QPixmap>

#include "lessons/lesson_coach.h"

namespace tamoro {

void PaintLessonKeyMarks(QPainter& painter, const lessons::LessonKeys& keys,
                         const QPixmap& greyChart);

}  // namespace tamoro
