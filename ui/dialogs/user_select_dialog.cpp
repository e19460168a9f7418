// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/user_select_dialog.h"

#include <QListWidget>
#include <QPushButton>

#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

constexpr int kUserList = 501;
constexpr int kDeleteButton = 502;

}  // namespace

// List box 501. Each entry keeps the bytes it was given, so a name that does
// not decode cleanly still comes back exactly as stored.
class QtUserListBox : public UserListBox {
 public:
  explicit QtUserListBox(QListWidget* list) : list_(list) {}

  void Add(const std::string& text) override {
    auto* item = new QListWidgetItem(FromCp932(text), list_);
    item->setData(Qt::UserRole, QByteArray::fromStdString(text));
  }

  int Selection() const override {
    QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
  }

  std::string Text(int position) const override {
    QListWidgetItem* item = list_->item(position);
    return item ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
  }

  // The list is left without a selection, as after deleting a list box string.
  void Remove(int position) override {
    delete list_->takeItem(position);
    list_->clearSelection();
  }

 private:
  QListWidget* list_;
};

TUserSelectDialog::TUserSelectDialog(QWidget* parent, UserSelection& selection,
                                     MessageBoxes& messages)
    : TDialog(parent, QStringLiteral("DIALOG_2")),
      selection_(selection),
      messages_(messages),
      list_(std::make_unique<QtUserListBox>(ControlAs<QListWidget>(kUserList))) {
  connect(ControlAs<QListWidget>(kUserList), &QListWidget::itemDoubleClicked, this,
          &TUserSelectDialog::accept);
  connect(ControlAs<QPushButton>(kDeleteButton), &QPushButton::clicked, this,
          &TUserSelectDialog::DeleteUser);
}

TUserSelectDialog::~TUserSelectDialog() = default;

void TUserSelectDialog::SetupWindow() { selection_.FillUserList(*list_); }

bool TUserSelectDialog::CanClose() { return selection_.CanClose(*list_); }

// The question and the warnings of a deletion stand over the dialog.
void TUserSelectDialog::DeleteUser() {
  const auto confirm = [this](const std::string& question) {
    return messages_.Show(question, MessageIcon::Exclamation, MessageButtons::OkCancel) ==
           MessageAnswer::Ok;
  };
  for (const std::string& warning : selection_.DeleteUser(*list_, confirm)) {
    messages_.Show(warning);
  }
}

QtUserSelectDialogRunner::QtUserSelectDialogRunner(QWidget* owner, MessageBoxes& messages)
    : owner_(owner), messages_(messages) {}

int QtUserSelectDialogRunner::Run(UserSelection& selection) {
  TUserSelectDialog dialog(owner_, selection, messages_);
  return dialog.Execute();
}

}  // namespace tamoro
