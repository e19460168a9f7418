// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/about_dialog.h"

#include "ui/dialogs/template_dialog.h"

namespace tamoro {

void RunAboutDialog(QWidget* owner) {
  TDialog dialog(owner, QStringLiteral("DIALOG_4"));
  dialog.Execute();
}

}  // namespace tamoro
