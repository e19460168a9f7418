// Command 301: the custom-course settings dialog ("カスタム設定", DIALOG_1).
#pragma once

class QWidget;

namespace tamoro {

class PracticeEngine;

// Runs TCustomCourseDialog over `owner` on the engine's CustomRandom and
// CustomCount, then applies the confirmed values to the course in force.
void CMCustomSettingsDialog(QWidget* owner, PracticeEngine& engine);

}  // namespace tamoro
