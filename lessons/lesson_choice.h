// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's choice of lesson: the path and the target time per key.
#pragma once

#include "lessons/lesson_path.h"
#include "lessons/target_text.h"

namespace tamoro::lessons {

struct LessonChoice {
  LessonPath path = LessonPath::Kana;
  int targetTenths = kDefaultTargetTenths;

  friend bool operator==(const LessonChoice&, const LessonChoice&) = default;
};

}  // namespace tamoro::lessons
