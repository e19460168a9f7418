// Command 310: the settings dialog ("設定", DIALOG_3) on SaveOnExit and FileFilter.
#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs/template_dialog.h"

namespace tamoro {

class PracticeEngine;

// The values the dialog edits, in the order of its controls.
struct SettingsTransfer {
  std::uint16_t SaveFlag = 1;  // check box 702: 1 checked, 0 unchecked
  std::string FilterText;      // edit 701: at most kFilterBytes bytes
  static constexpr std::size_t kFilterBytes = 5;
};

// Validates nothing: any text that fits the edit, the empty one included, is kept.
class TSettingsDialog : public TDialog {
 public:
  TSettingsDialog(QWidget* parent, SettingsTransfer& transfer);

 protected:
  void SetupWindow() override;
  void TransferFromControls() override;

 private:
  SettingsTransfer& transfer_;
};

// Runs TSettingsDialog over `owner`; OK writes SaveOnExit and FileFilter at once.
void RunSettingsDialog(QWidget* owner, PracticeEngine& engine);

}  // namespace tamoro
