// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/progress_loader.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

#include "base/cp932.h"

namespace tamoro {

namespace {

// The module's entry, resolved once; the library is never unloaded, as its
// windows may be open until the program ends.
OpenProgressWindowFunction ProgressEntry() {
  static OpenProgressWindowFunction entry = nullptr;
  if (entry) return entry;
  QLibrary module(ProgressModulePath());
  entry = reinterpret_cast<OpenProgressWindowFunction>(module.resolve(kOpenProgressWindowSymbol));
  if (!entry)
    std::fprintf(stderr, "tamoro: the progress window cannot be loaded: %s\n",
                 qPrintable(module.errorString()));
  return entry;
}

}  // namespace

// TAMORO_PROGRAM_TO_MODULES comes from the top-level CMakeLists.txt.
QString ProgressModulePath() {
  return QCoreApplication::applicationDirPath() +
         QString::fromUtf8("/" TAMORO_PROGRAM_TO_MODULES "/progress.so");
}

ProgressPanel* OpenProgressWindow(QWidget* mainWindow, ProgressFeed& feed, MessageBoxes& messages) {
  OpenProgressWindowFunction entry = ProgressEntry();
  if (!entry) {
    messages.Show(Sjis("推移を表示できません。"));
    return nullptr;
  }
  return entry(mainWindow, &feed);
}

}  // namespace tamoro
