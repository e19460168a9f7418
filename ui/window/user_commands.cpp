// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/user_commands.h"

#include "settings/user_registry.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/user_select_dialog.h"

namespace tamoro {
namespace {

// Each warning is shown before the engine is touched; a result whose userChanged is false leaves
// the fields as they are, even if it brought warnings.
void Show(const UserCommandResult& result, PracticeEngine& engine, MessageBoxes& messages) {
  for (const std::string& warning : result.warnings) messages.Show(warning);
  if (result.userChanged) engine.ShowUserReady();
}

}  // namespace

void RunNewUser(QWidget* window, PracticeEngine& engine, MessageBoxes& messages) {
  QtLineInputDialog input(window, messages);
  // The command is an argument of Show, so it has finished with the dialog before the first
  // warning appears.
  Show(CMNewUser(engine, input), engine, messages);
}

void RunSelectUser(QWidget* window, PracticeEngine& engine, MessageBoxes& messages) {
  QtUserSelectDialogRunner dialog(window, messages);
  Show(CMSelectUser(engine, dialog), engine, messages);
}

}  // namespace tamoro
