// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/file_open_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QScrollBar>

#include "ui/widgets/qt_text.h"

namespace tamoro {

QString DosPatternFilter(const QString& pattern) {
  if (pattern == QStringLiteral("*.*")) return QStringLiteral("*");
  QString filter;
  for (QChar c : pattern) {
    QChar lower = c.toLower(), upper = c.toUpper();
    filter += lower == upper ? QString(c) : QStringLiteral("[%1%2]").arg(lower, upper);
  }
  return filter;
}

QtPracticeFileChooser::QtPracticeFileChooser(QWidget* owner)
    : owner_(owner), lastDirectory_(QDir::currentPath()) {}

std::optional<std::string> QtPracticeFileChooser::ChooseFile(const std::string& pattern) {
  QString shown = FromCp932(pattern);
  QFileDialog dialog(owner_, QStringLiteral("練習ファイルを開く"), lastDirectory_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(shown, DosPatternFilter(shown)));
  // Names only, as a list of file names: the detail columns of sizes, types
  // and dates would show cut in the dialog's width.
  dialog.setViewMode(QFileDialog::List);
  // The list of places as wide as its longest name.
  if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
    places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                            places->verticalScrollBar()->sizeHint().width());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QFileInfo chosen(dialog.selectedFiles().first());
  lastDirectory_ = chosen.absolutePath();
  return ToPath(chosen.absoluteFilePath());
}

}  // namespace tamoro
