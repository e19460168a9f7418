// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/lesson_dialog.h"

#include <QLineEdit>
#include <QRadioButton>

#include "base/cp932.h"
#include "ui/widgets/static_text.h"

namespace tamoro {
namespace {

// Edits a LessonChoice owned by the caller, with a standing text that is recomputed while the user
// changes the path or the target. SetupWindow fills the controls and then connects their change
// signals to ShowStanding. The caller's choice is written only in TransferFromControls, after
// CanClose has accepted the target, so Cancel leaves it as it was.
constexpr int kKanaButton = 401;
constexpr int kRomajiButton = 402;
constexpr int kTargetEdit = 403;
constexpr int kStanding = 404;
constexpr std::size_t kTargetBytes = 3;  // "9.9"

}  // namespace

// shownTenths_ starts at the caller's target, which gives ShowStanding a value to fall back on
// before any text has been parsed.
TLessonDialog::TLessonDialog(QWidget* parent, LessonChoice& choice, MessageBoxes& messages,
                             LessonStandingText standing)
    : TDialog(parent, QStringLiteral("LESSON")),
      choice_(choice),
      messages_(messages),
      standing_(std::move(standing)),
      shownTenths_(choice.targetTenths) {}

void TLessonDialog::SetupWindow() {
  const bool kana = choice_.path == lessons::LessonPath::Kana;
  SetCheck(kKanaButton, kana ? 1 : 0);
  SetCheck(kRomajiButton, kana ? 0 : 1);
  SetEditText(kTargetEdit, lessons::TargetText(choice_.targetTenths), kTargetBytes);
  ControlAs<TStatic>(kStanding)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ShowStanding();
  // One button's signal covers both directions: the two exclude each other, so choosing kana
  // unchecks this one and toggles it too. Connecting after the controls are filled keeps the
  // filling itself from calling ShowStanding.
  connect(ControlAs<QRadioButton>(kRomajiButton), &QRadioButton::toggled, this,
          &TLessonDialog::ShowStanding);
  connect(ControlAs<QLineEdit>(kTargetEdit), &QLineEdit::textChanged, this,
          &TLessonDialog::ShowStanding);
}

// A target OK would refuse leaves the standing at the last target it takes.
void TLessonDialog::ShowStanding() {
  if (!standing_) return;
  // With 2.5 and then 0 typed, the second text yields no value and shownTenths_ stays at 25.
  shownTenths_ = lessons::TargetTenths(EditText(kTargetEdit)).value_or(shownTenths_);
  const lessons::LessonPath path =
      Check(kRomajiButton) ? lessons::LessonPath::Romaji : lessons::LessonPath::Kana;
  ControlAs<TStatic>(kStanding)->SetText(standing_(LessonChoice{path, shownTenths_}));
}

bool TLessonDialog::CanClose() {
  if (lessons::TargetTenths(EditText(kTargetEdit))) return true;
  static const std::string message = Sjis("目標時間は0.1から9.9秒を入力してください。");
  messages_.Show(message, MessageIcon::Information);
  return false;
}

void TLessonDialog::TransferFromControls() {
  choice_.path = Check(kRomajiButton) ? lessons::LessonPath::Romaji : lessons::LessonPath::Kana;
  // value() has a target to return because CanClose has just parsed the same text successfully.
  choice_.targetTenths = lessons::TargetTenths(EditText(kTargetEdit)).value();
}

bool RunLessonDialog(QWidget* owner, MessageBoxes& messages, LessonChoice& choice,
                     const LessonStandingText& standing) {
  TLessonDialog dialog(owner, choice, messages, standing);
  return dialog.Execute() == 1;
}

}  // namespace tamoro
