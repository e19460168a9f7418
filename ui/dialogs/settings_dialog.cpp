#include "ui/dialogs/settings_dialog.h"

#include "engine/practice_engine.h"

namespace tamoro {

namespace {

constexpr int kFilterEdit = 701;
constexpr int kSaveBox = 702;

}  // namespace

TSettingsDialog::TSettingsDialog(QWidget* parent, SettingsTransfer& transfer)
    : TDialog(parent, QStringLiteral("DIALOG_3")), transfer_(transfer) {}

void TSettingsDialog::SetupWindow() {
  SetCheck(kSaveBox, transfer_.SaveFlag);
  SetEditText(kFilterEdit, transfer_.FilterText, SettingsTransfer::kFilterBytes);
}

void TSettingsDialog::TransferFromControls() {
  transfer_.SaveFlag = Check(kSaveBox);
  transfer_.FilterText = EditText(kFilterEdit);
}

void RunSettingsDialog(QWidget* owner, PracticeEngine& engine) {
  SettingsTransfer transfer{static_cast<std::uint16_t>(engine.SaveOnExit), engine.FileFilter};
  TSettingsDialog dialog(owner, transfer);
  if (dialog.Execute() != 1) return;
  engine.SaveOnExit = static_cast<std::int16_t>(transfer.SaveFlag);
  engine.FileFilter = transfer.FilterText;
}

}  // namespace tamoro
