// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/settings_dialog.h"

#include "engine/practice_engine.h"

namespace tamoro {

// Edits SaveOnExit and FileFilter through a local transfer record. RunSettingsDialog fills the
// record from the engine, runs the dialog on it, and hands both values back in one SetOptions call
// only when the run ends with 1.
TSettingsDialog::TSettingsDialog(QWidget* parent, SettingsTransfer& transfer)
    : TCheckEditDialog(parent, QStringLiteral("DIALOG_3"), {702, 701, 5}, transfer) {}

void RunSettingsDialog(QWidget* owner, PracticeEngine& engine) {
  SettingsTransfer transfer{static_cast<std::uint16_t>(engine.Options().SaveOnExit),
                            engine.Options().FileFilter};
  TSettingsDialog dialog(owner, transfer);
  if (dialog.Execute() != 1) return;
  engine.SetOptions(static_cast<std::int16_t>(transfer.Flag), transfer.Text);
}

}  // namespace tamoro
