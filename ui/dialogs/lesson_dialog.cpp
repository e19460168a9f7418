// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/lesson_dialog.h"

#include "base/cp932.h"

namespace tamoro {
namespace {

constexpr int kKanaButton = 401;
constexpr int kRomajiButton = 402;
constexpr int kTargetEdit = 403;
constexpr std::size_t kTargetBytes = 3;  // "9.9"

}  // namespace

TLessonDialog::TLessonDialog(QWidget* parent, LessonChoice& choice, MessageBoxes& messages)
    : TDialog(parent, QStringLiteral("LESSON")), choice_(choice), messages_(messages) {}

void TLessonDialog::SetupWindow() {
  const bool kana = choice_.path == lessons::LessonPath::Kana;
  SetCheck(kKanaButton, kana ? 1 : 0);
  SetCheck(kRomajiButton, kana ? 0 : 1);
  SetEditText(kTargetEdit, lessons::TargetText(choice_.targetTenths), kTargetBytes);
}

bool TLessonDialog::CanClose() {
  if (lessons::TargetTenths(EditText(kTargetEdit))) return true;
  static const std::string message = Sjis("目標時間は0.1から9.9秒を入力してください。");
  messages_.Show(message, MessageIcon::Information);
  return false;
}

void TLessonDialog::TransferFromControls() {
  choice_.path = Check(kRomajiButton) ? lessons::LessonPath::Romaji : lessons::LessonPath::Kana;
  choice_.targetTenths = lessons::TargetTenths(EditText(kTargetEdit)).value();
}

bool RunLessonDialog(QWidget* owner, MessageBoxes& messages, LessonChoice& choice) {
  TLessonDialog dialog(owner, choice, messages);
  return dialog.Execute() == 1;
}

}  // namespace tamoro
