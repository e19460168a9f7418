// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/dialog_template.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace tamoro {

namespace {

// Turns dialog descriptions from the application's resources into DialogTemplate values, parsing
// each name once and then serving it from a cache. The parser works line by line: the DIALOG line
// creates the result, and the control lines after it add to it.
std::optional<ControlKind> KindNamed(QStringView name) {
  static const std::map<QString, ControlKind> kinds = {
      {QStringLiteral("STATIC"), ControlKind::Static},
      {QStringLiteral("EDIT"), ControlKind::Edit},
      {QStringLiteral("CHECKBOX"), ControlKind::CheckBox},
      {QStringLiteral("RADIOBUTTON"), ControlKind::RadioButton},
      {QStringLiteral("BUTTON"), ControlKind::Button},
      {QStringLiteral("DEFBUTTON"), ControlKind::DefaultButton},
      {QStringLiteral("LISTBOX"), ControlKind::ListBox},
  };
  auto it = kinds.find(name.toString());
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}

// Takes four consecutive groups as x, y, width and height, so 10 20 100 50 is a 100 by 50
// rectangle at (10, 20).
QRect RectOf(const QRegularExpressionMatch& match, int first) {
  return QRect(match.captured(first).toInt(), match.captured(first + 1).toInt(),
               match.captured(first + 2).toInt(), match.captured(first + 3).toInt());
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(QStringView text) {
  static const QRegularExpression dialogLine(
      QStringLiteral(R"re(^DIALOG\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+"(.*)"$)re"));
  // Groups: 1 kind, 2 id, 3 to 6 rectangle, 7 text. Without a quoted text, group 7 reads as an
  // empty string.
  static const QRegularExpression controlLine(
      QStringLiteral(R"re(^([A-Z]+)\s+(-?\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)(?:\s+"(.*)")?$)re"));
  std::optional<DialogTemplate> result;
  for (QStringView line : text.split(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // Only the first DIALOG line is taken; a second one falls through to the control check and
    // fails the whole text.
    if (auto match = dialogLine.match(line); match.hasMatch() && !result) {
      result = DialogTemplate{RectOf(match, 1), match.captured(5), {}};
      continue;
    }
    auto match = controlLine.match(line);
    std::optional<ControlKind> kind =
        match.hasMatch() ? KindNamed(match.capturedView(1)) : std::nullopt;
    // An unknown kind, a malformed line or a control before the DIALOG line rejects the template
    // as a whole.
    if (!kind || !result) return std::nullopt;
    result->controls.push_back(
        {*kind, match.captured(2).toInt(), RectOf(match, 3), match.captured(7)});
  }
  return result;
}

const DialogTemplate& LoadDialogTemplate(const QString& name) {
  static QHash<QString, DialogTemplate> loaded;
  if (auto it = loaded.constFind(name); it != loaded.constEnd()) return *it;
  QFile file(QStringLiteral(":/dialogs/%1.dlg").arg(name));
  std::optional<DialogTemplate> parsed;
  if (file.open(QIODevice::ReadOnly))
    parsed = ParseDialogTemplate(QString::fromUtf8(file.readAll()));
  // Reached both when the resource does not open and when its text does not parse.
  if (!parsed) {
    std::fprintf(stderr, "Tamoro: dialog template %s is missing or broken\n", qPrintable(name));
    std::abort();
  }
  return *loaded.insert(name, *parsed);
}

}  // namespace tamoro
