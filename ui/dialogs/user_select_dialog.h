// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user selection dialog ("使用者選択", DIALOG_2): list 501 of the
// registered users, OK, Cancel and the delete button 502.
#pragma once

#include <memory>

#include "engine/ports.h"
#include "settings/user_registry.h"
#include "ui/dialogs/template_dialog.h"

namespace tamoro {

class QtUserListBox;

// The dialog's widgets; what they do is UserSelection's. A double-click on
// an entry closes the dialog as OK does.
class TUserSelectDialog : public TDialog {
 public:
  TUserSelectDialog(QWidget* parent, UserSelection& selection, MessageBoxes& messages);
  ~TUserSelectDialog() override;

 protected:
  void SetupWindow() override;
  bool CanClose() override;

 private:
  void DeleteUser();

  UserSelection& selection_;
  MessageBoxes& messages_;
  std::unique_ptr<QtUserListBox> list_;
};

class QtUserSelectDialogRunner : public UserSelectDialogRunner {
 public:
  QtUserSelectDialogRunner(QWidget* owner, MessageBoxes& messages);
  int Run(UserSelection& selection) override;

 private:
  QWidget* owner_;
  MessageBoxes& messages_;
};

}  // namespace tamoro
