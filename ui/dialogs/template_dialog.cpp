// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/template_dialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

#include "base/cp932.h"
#include "ui/dialogs/byte_limit_validator.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/static_text.h"

namespace tamoro {

namespace {

// Builds a modal dialog from a template and runs it. The constructor loads the template, sets the
// font, then sizes and places the window and creates the controls, which controls_ indexes by id
// for all later access. Execute lets the derived class fill the controls before the modal loop
// starts. OK and Enter lead to accept, where CanClose guards TransferFromControls; the other ways
// out go through reject.
QWidget* CreateControl(const ControlTemplate& control, QWidget* dialog) {
  switch (control.kind) {
    case ControlKind::Static: {
      auto* label = new TStatic(dialog);
      label->SetQtText(control.text);
      return label;
    }
    case ControlKind::Edit:
      return new QLineEdit(control.text, dialog);
    case ControlKind::CheckBox:
      return new QCheckBox(control.text, dialog);
    case ControlKind::RadioButton:
      return new QRadioButton(control.text, dialog);
    case ControlKind::ListBox:
      return new QListWidget(dialog);
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(control.text, dialog);
      button->setDefault(control.kind == ControlKind::DefaultButton);
      return button;
    }
  }
  return nullptr;
}

}  // namespace

TDialog::TDialog(QWidget* parent, const QString& templateName) : QDialog(parent) {
  const DialogTemplate& dialogTemplate = LoadDialogTemplate(templateName);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // Must come before any measuring: the frame and the control rectangles are both scaled from
  // fontMetrics(), so they would not fit a font set later.
  setFont(DialogFont());
  setWindowTitle(dialogTemplate.caption);
  QRect frame = DialogUnitsToPixels(dialogTemplate.rect, BaseUnitsOf(fontMetrics()));
  // With base units of 8 by 16 pixels, a template of 100 by 50 units becomes 200 by 100 pixels.
  setFixedSize(frame.size());
  // The template's position is relative to the owner's client area, which
  // in a main window lies below its menu bar.
  auto* mainWindow = qobject_cast<QMainWindow*>(parent);
  QWidget* client =
      mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : parent;
  // Without an owner the template position is taken as screen coordinates.
  move(client ? client->mapToGlobal(frame.topLeft()) : frame.topLeft());
  CreateControls(dialogTemplate);
}

void TDialog::CreateControls(const DialogTemplate& dialogTemplate) {
  DialogBaseUnits base = BaseUnitsOf(fontMetrics());
  for (const ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = CreateControl(control, this);
    widget->setGeometry(DialogUnitsToPixels(control.rect, base));
    // Controls with id -1 get no entry, so Control cannot find them. If an id is repeated, the
    // last widget created under it wins.
    if (control.id != -1) controls_[control.id] = widget;
  }
  // A template may leave out button 1 or 2; ControlAs then returns nullptr and nothing is
  // connected.
  if (auto* ok = ControlAs<QPushButton>(1))
    connect(ok, &QPushButton::clicked, this, &TDialog::accept);
  if (auto* cancel = ControlAs<QPushButton>(2))
    connect(cancel, &QPushButton::clicked, this, &TDialog::reject);
}

QWidget* TDialog::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

int TDialog::Execute() {
  // Called here and not in the constructor, where a virtual call would not yet reach the derived
  // class's override.
  SetupWindow();
  // The first control that takes the focus gets it, an edit with its text selected.
  for (QObject* child : children()) {
    // children() keeps creation order, so the template's order decides which control is met first.
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
    break;
  }
  return exec();
}

// The order matters: a refused input returns before anything is written, and the dialog stays
// open.
void TDialog::accept() {
  if (!CanClose()) return;
  TransferFromControls();
  done(1);
}

// 2 differs from QDialog::Rejected, which is 0, so callers compare the result of Execute with 1.
void TDialog::reject() { done(2); }

void TDialog::keyPressEvent(QKeyEvent* event) {
  // Enter means OK even in a dialog without a default button.
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter with Ctrl held is not treated as OK and goes on to QDialog.
  if (enter && !event->modifiers().testFlag(Qt::ControlModifier)) {
    for (auto* button : findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isVisible()) {
        // A disabled default button still uses up the key, so Enter cannot get round it by falling
        // through to accept below.
        if (button->isEnabled()) button->click();
        return;
      }
    }
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// QAbstractButton is the common base of check boxes and radio buttons, so this and Check serve
// both. The id must belong to such a control, since the pointer is used unchecked.
void TDialog::SetCheck(int id, std::uint16_t flag) {
  ControlAs<QAbstractButton>(id)->setChecked(flag != 0);
}

std::uint16_t TDialog::Check(int id) const {
  return ControlAs<QAbstractButton>(id)->isChecked() ? 1 : 0;
}

void TDialog::SetEditText(int id, const std::string& cp932, std::size_t maxBytes) {
  auto* edit = ControlAs<QLineEdit>(id);
  // The starting text is cut to the same maxBytes that is then set as the limit for the edit.
  edit->setText(FromCp932(BoundedCopy(cp932, maxBytes)));
  LimitEditBytes(edit, maxBytes);
}

// The limit keeps every character of the edit within code page 932.
std::string TDialog::EditText(int id) const {
  return ToCp932(ControlAs<QLineEdit>(id)->text()).value_or(std::string());
}

}  // namespace tamoro
