// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command 301: the custom-course settings dialog ("カスタム設定", DIALOG_1).
#pragma once

#include "engine/ports.h"
#include "ui/dialogs/check_edit_dialog.h"

namespace tamoro {

class PracticeEngine;

// Flag: check box 202, random order. Text: edit 201, the count of
// characters, at most 3 bytes.
using CustomCourseTransfer = CheckEditTransfer;

// Accepts OK only for a count whose leading number lies in 1..100.
class TCustomCourseDialog : public TCheckEditDialog {
 public:
  TCustomCourseDialog(QWidget* parent, CustomCourseTransfer& transfer, MessageBoxes& messages);

 protected:
  bool CanClose() override;

 private:
  MessageBoxes& messages_;
};

// Runs TCustomCourseDialog over `owner` on the engine's CustomRandom and
// CustomCount, then applies the confirmed values to the course in force.
void CMCustomSettingsDialog(QWidget* owner, MessageBoxes& messages, PracticeEngine& engine);

}  // namespace tamoro
