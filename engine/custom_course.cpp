#include "engine/custom_course.h"

#include "engine/commands.h"
#include "engine/decimal.h"
#include "engine/practice_engine.h"

namespace tamoro {

void ApplyCustomCourseSettings(PracticeEngine& engine) {
  if (DecimalValue(engine.CustomCount) > engine.TextLength && engine.RandomOrder == 0) {
    engine.CustomCount = DecimalText(engine.TextLength);
  }
  if (engine.Ports().menu.IsChecked(command::kCustomCourse)) {
    engine.TargetCount = DecimalValue(engine.CustomCount);
    engine.RandomOrder = engine.CustomRandom;
  }
}

}  // namespace tamoro
