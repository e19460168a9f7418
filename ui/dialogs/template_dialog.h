// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A modal dialog built from its template: every control created in template
// order at its dialog-unit rectangle, mapped through the dialog font.
//
// The modal run: SetupWindow fills the controls from the dialog's record
// before it shows; OK (button 1 or Enter) asks CanClose and, when it agrees,
// TransferFromControls writes the record and the run ends with 1; Cancel
// (button 2), Escape and the title bar's close end it with 2, writing nothing.
#pragma once

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "ui/dialogs/dialog_template.h"

namespace tamoro {

class TDialog : public QDialog {
  Q_OBJECT

 public:
  TDialog(QWidget* parent, const QString& templateName);

  int Execute();  // 1 for OK, 2 otherwise

  QWidget* Control(int id) const;
  template <class T>
  T* ControlAs(int id) const {
    return qobject_cast<T*>(Control(id));
  }

  void accept() override;  // the OK path
  void reject() override;  // ends with 2

 protected:
  virtual void SetupWindow() {}
  virtual bool CanClose() { return true; }
  virtual void TransferFromControls() {}

  void keyPressEvent(QKeyEvent* event) override;

  // Transfer between controls and a record: a check box or radio button as
  // 1 or 0, an edit as code page 932 text of at most `maxBytes` bytes
  // (typing is held to it).
  void SetCheck(int id, std::uint16_t flag);
  std::uint16_t Check(int id) const;
  void SetEditText(int id, const std::string& cp932, std::size_t maxBytes);
  std::string EditText(int id) const;

 private:
  void CreateControls(const DialogTemplate& dialogTemplate);

  std::map<int, QWidget*> controls_;
};

}  // namespace tamoro
