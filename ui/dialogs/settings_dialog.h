// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command 310: the settings dialog ("設定", DIALOG_3) on SaveOnExit and FileFilter.
#pragma once

#include "ui/dialogs/check_edit_dialog.h"

namespace tamoro {

class PracticeEngine;

// Flag: check box 702, save at close. Text: edit 701, the pattern of the
// open dialog, at most 5 bytes.
using SettingsTransfer = CheckEditTransfer;

// Validates nothing: any text that fits the edit, the empty one included, is kept.
class TSettingsDialog : public TCheckEditDialog {
 public:
  TSettingsDialog(QWidget* parent, SettingsTransfer& transfer);
};

// Runs TSettingsDialog over `owner`; OK writes SaveOnExit and FileFilter at once.
void RunSettingsDialog(QWidget* owner, PracticeEngine& engine);

}  // namespace tamoro
