// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

// The dialog running modally above the owner, when there is one.
QWidget* BoxParent(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : owner;
}

// Exclamation shares the final return, so the function has an answer for any value.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      break;
  }
  return QMessageBox::Warning;
}

// The buttons, the default one and the one Escape presses (NoButton: the
// one Qt chooses).
struct BoxButtons {
  QMessageBox::StandardButtons all;
  QMessageBox::StandardButton byDefault;
  QMessageBox::StandardButton escape;
};

// For Yes/No, both Enter and Escape lead to No, so an answer of Yes has to be chosen. A lone OK
// names no escape button, and Qt then lets Escape press the only button there is.
BoxButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No};
    case MessageButtons::Ok:
      break;
  }
  return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoButton};
}

// Cancel and any result not listed count as Cancel.
MessageAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return MessageAnswer::Cancel;
  }
}

}  // namespace

// The owner is held by a QPointer, which turns null when the widget is destroyed; a later box then
// has no owner to stand over.
QtMessageBoxes::QtMessageBoxes(QWidget* owner) : owner_(owner) {}

MessageAnswer QtMessageBoxes::Show(const std::string& text, MessageIcon icon,
                                   MessageButtons buttons) {
  const BoxButtons form = ButtonsOf(buttons);
  QMessageBox box(BoxIcon(icon), QStringLiteral("Tamoro"), FromCp932(text), form.all,
                  BoxParent(owner_));
  // Left to guess, Qt would render a message that looks like markup as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(form.byDefault);
  if (form.escape != QMessageBox::NoButton) box.setEscapeButton(form.escape);
  // Blocks in an event loop of its own until the user answers.
  return AnswerOf(box.exec());
}

}  // namespace tamoro
