// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson dialog ("レッスン", template LESSON): the path, かな or
// ローマ字, the target time per key in seconds, and where the user stands on
// the path shown.
#pragma once

#include <functional>
#include <string>

#include "engine/ports.h"
#include "lessons/lesson_coach.h"
#include "ui/dialogs/template_dialog.h"

namespace tamoro {

using lessons::LessonChoice;
using lessons::LessonStandingText;

// Radio buttons 401 (かな) and 402 (ローマ字), edit 403 the target, static 404
// the standing, which follows the path and the target as they change (a
// target OK would refuse leaves the last one it takes). OK takes a target of 0.1 to
// 9.9 seconds only; Enter is OK, so it takes what is shown.
class TLessonDialog : public TDialog {
 public:
  TLessonDialog(QWidget* parent, LessonChoice& choice, MessageBoxes& messages,
                LessonStandingText standing);

 protected:
  void SetupWindow() override;
  bool CanClose() override;
  void TransferFromControls() override;

 private:
  void ShowStanding();

  LessonChoice& choice_;
  MessageBoxes& messages_;
  LessonStandingText standing_;
  int shownTenths_;  // the target of the standing on display
};

// Runs the dialog over `owner` on `choice`; true when OK changed it (or
// confirmed it). Without `standing` the dialog shows none.
bool RunLessonDialog(QWidget* owner, MessageBoxes& messages, LessonChoice& choice,
                     const LessonStandingText& standing = {});

}  // namespace tamoro
