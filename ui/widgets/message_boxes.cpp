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

}  // namespace

QtMessageBoxes::QtMessageBoxes(QWidget* owner) : owner_(owner) {}

MessageAnswer QtMessageBoxes::Show(const std::string& text, MessageIcon icon,
                                   MessageButtons buttons) {
  QMessageBox box(
      icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
      QStringLiteral("Tamoro"), FromCp932(text),
      buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
      BoxParent(owner_));
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  if (buttons == MessageButtons::OkCancel) box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace tamoro
