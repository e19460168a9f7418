// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson dialog ("レッスン", template LESSON): the path, かな or
// ローマ字, and the target time per key in seconds.
#pragma once

#include "engine/ports.h"
#include "lessons/lesson_path.h"
#include "lessons/target_text.h"
#include "ui/dialogs/template_dialog.h"

namespace tamoro {

struct LessonChoice {
  lessons::LessonPath path = lessons::LessonPath::Kana;
  int targetTenths = lessons::kDefaultTargetTenths;

  friend bool operator==(const LessonChoice&, const LessonChoice&) = default;
};

// Radio buttons 401 (かな) and 402 (ローマ字), edit 403 the target. OK takes a
// target of 0.1 to 9.9 seconds only; Enter is OK, so it takes what is shown.
class TLessonDialog : public TDialog {
 public:
  TLessonDialog(QWidget* parent, LessonChoice& choice, MessageBoxes& messages);

 protected:
  void SetupWindow() override;
  bool CanClose() override;
  void TransferFromControls() override;

 private:
  LessonChoice& choice_;
  MessageBoxes& messages_;
};

// Runs the dialog over `owner` on `choice`; true when OK changed it (or
// confirmed it).
bool RunLessonDialog(QWidget* owner, MessageBoxes& messages, LessonChoice& choice);

}  // namespace tamoro
