// What a confirmed custom-course dialog does to the course in force.
#pragma once

namespace tamoro {

class PracticeEngine;

// Called once CustomRandom and CustomCount hold the confirmed values. In text
// order (RandomOrder 0, the order in force before the dialog, not the new
// CustomRandom) a count above TextLength is cut to TextLength, as text order
// cannot read more characters than are loaded. When the custom course (item
// 308) is checked, TargetCount and RandomOrder take the new values at once;
// otherwise they wait until the custom course is next chosen.
void ApplyCustomCourseSettings(PracticeEngine& engine);

}  // namespace tamoro
