// Command 301: the custom-course settings dialog ("カスタム設定", DIALOG_1).
#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs/template_dialog.h"

namespace tamoro {

class PracticeEngine;

// The values the dialog edits, in the order of its controls.
struct CustomCourseTransfer {
  std::uint16_t RandomFlag = 1;  // check box 202: 1 checked, 0 unchecked
  std::string CountText;         // edit 201: at most kCountBytes bytes
  static constexpr std::size_t kCountBytes = 3;
};

// Accepts OK only for a count whose leading number lies in 1..100.
class TCustomCourseDialog : public TDialog {
 public:
  TCustomCourseDialog(QWidget* parent, CustomCourseTransfer& transfer);

 protected:
  void SetupWindow() override;
  bool CanClose() override;
  void TransferFromControls() override;

 private:
  CustomCourseTransfer& transfer_;
};

// Runs TCustomCourseDialog over `owner` on the engine's CustomRandom and
// CustomCount, then applies the confirmed values to the course in force.
void CMCustomSettingsDialog(QWidget* owner, PracticeEngine& engine);

}  // namespace tamoro
