// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog templates kept as data: one text file per template in the Qt
// resource system (":/dialogs/<name>.dlg"), positions and sizes in dialog
// units, controls in template order (which is also the Tab order).
//
// File format, one item per line, blank lines and lines starting with "#"
// ignored; the text is the rest of the line after the numbers, in double
// quotes:
//   DIALOG x y width height "caption"
//   <KIND> id x y width height "text"
// with KIND one of STATIC, EDIT, CHECKBOX, RADIOBUTTON, BUTTON, DEFBUTTON, LISTBOX
// (the radio buttons of a dialog are one group).
#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace tamoro {

enum class ControlKind { Static, Edit, CheckBox, RadioButton, Button, DefaultButton, ListBox };

struct ControlTemplate {
  ControlKind kind;
  int id;      // -1 for a static text nobody addresses
  QRect rect;  // dialog units
  QString text;
};

struct DialogTemplate {
  QRect rect;  // position relative to the owner and client size, dialog units
  QString caption;
  std::vector<ControlTemplate> controls;
};

// nullopt when a line does not follow the format or the DIALOG line is missing.
std::optional<DialogTemplate> ParseDialogTemplate(QStringView text);

// The template of that name from the resources; a missing or broken template
// is a build fault and aborts.
const DialogTemplate& LoadDialogTemplate(const QString& name);

}  // namespace tamoro
