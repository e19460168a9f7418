// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/custom_course_dialog.h"

#include "base/cp932.h"
#include "base/decimal.h"
#include "engine/practice_engine.h"

namespace tamoro {

// Edits the custom course's order and character count, and hands them to the engine only after OK.
// CanClose checks the count first and keeps the dialog open with a message when it is out of
// range.
TCustomCourseDialog::TCustomCourseDialog(QWidget* parent, CustomCourseTransfer& transfer,
                                         MessageBoxes& messages)
    : TCheckEditDialog(parent, QStringLiteral("DIALOG_1"), {202, 201, 3}, transfer),
      messages_(messages) {}

bool TCustomCourseDialog::CanClose() {
  // Reads the edit itself, not the transfer record. Three bytes still allow 0 or 101, so the range
  // needs its own check.
  std::int16_t count = DecimalValue(EditText(controls_.edit));
  if (count > 0 && count <= 100) return true;
  static const std::string message = Sjis("読み込み文字数は1から100を入力してください。");
  messages_.Show(message, MessageIcon::Information);
  return false;
}

void CMCustomSettingsDialog(QWidget* owner, MessageBoxes& messages, PracticeEngine& engine) {
  // A copy of the options, so leaving without OK changes nothing in the engine.
  CustomCourseTransfer transfer{static_cast<std::uint16_t>(engine.Options().CustomRandom),
                                engine.Options().CustomCount};
  TCustomCourseDialog dialog(owner, transfer, messages);
  if (dialog.Execute() != 1) return;
  engine.ChooseCustomCourse(static_cast<std::int16_t>(transfer.Flag), transfer.Text);
}

}  // namespace tamoro
