// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/decimal.h"
#include "engine/practice_engine.h"

namespace tamoro {

void PracticeEngine::ChooseCustomCourse(std::int16_t customRandom, const std::string& customCount) {
  options_.CustomRandom = customRandom;
  options_.CustomCount = customCount;
  if (DecimalValue(options_.CustomCount) > text_.TextLength && options_.RandomOrder == 0) {
    options_.CustomCount = DecimalText(text_.TextLength);
  }
  if (options_.CurrentCourse == Course::Custom) {
    options_.TargetCount = DecimalValue(options_.CustomCount);
    options_.RandomOrder = options_.CustomRandom;
  }
  // The lessons take the custom course's count, in their own random order.
  if (options_.CurrentCourse == Course::Lesson) {
    options_.TargetCount = DecimalValue(options_.CustomCount);
  }
}

}  // namespace tamoro
