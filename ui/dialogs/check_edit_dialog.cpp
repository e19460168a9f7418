// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/check_edit_dialog.h"

namespace tamoro {

// Moves a flag and a text between the caller's record and two controls: SetupWindow shows the
// record, and TransferFromControls writes back into it. The record is held by reference and must
// outlive the dialog.
TCheckEditDialog::TCheckEditDialog(QWidget* parent, const QString& templateName, Controls controls,
                                   CheckEditTransfer& transfer)
    : TDialog(parent, templateName), controls_(controls), transfer_(transfer) {}

void TCheckEditDialog::SetupWindow() {
  SetCheck(controls_.checkBox, transfer_.Flag);
  SetEditText(controls_.edit, transfer_.Text, controls_.editBytes);
}

void TCheckEditDialog::TransferFromControls() {
  transfer_.Flag = Check(controls_.checkBox);
  transfer_.Text = EditText(controls_.edit);
}

}  // namespace tamoro
