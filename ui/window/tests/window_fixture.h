// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A start directory for the main window's tests: a temporary directory made
// the working directory, with a profile file, practice files and record
// files written byte for byte; ui/widgets/tests/modal_answer.h answers the
// next modal dialog or message box the program opens.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "base/cp932.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro::testing {

// A UTF-8 literal as the code page 932 bytes the program keeps.
inline QByteArray Bytes(const char* utf8) { return QByteArray::fromStdString(Sjis(utf8)); }

class StartDirectory {
 public:
  StartDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~StartDirectory() { QDir::setCurrent(previous_); }

  QString Path(const QString& name = {}) const {
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
  }

  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
  }

  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

  QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// The profile lines of a start with the one user taro on `practicePath` in
// the Vexla course.
inline QList<QByteArray> TaroProfile(const QByteArray& practicePath) {
  QList<QByteArray> lines = {
      "endsave=check", "kakutyousi=*.*",   "lastuser=taro",   "lastfile=" + practicePath,
      "lastcount=40",  "lastrandom=check", "setlastcount=20", "setlastrandom=check",
      "course=vexla",  "usercount=2",      "user1=taro"};
  for (int user = 2; user <= 10; ++user) lines << "user" + QByteArray::number(user) + "=";
  return lines;
}

// Profile lines joined with `lineEnd`, each line ending with it.
inline QByteArray ProfileText(const QList<QByteArray>& lines, const QByteArray& lineEnd) {
  QByteArray text;
  for (const QByteArray& line : lines) text += line + lineEnd;
  return text;
}

}  // namespace tamoro::testing
