// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a piece of code writes to the process's standard error, for the Qt
// tests of messages the program gives there only.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

namespace tamoro::testing {

// Runs `run` with standard error sent to `file` (made or emptied); what it
// wrote there.
template <typename Run>
QByteArray StandardErrorOf(const QString& file, Run run) {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int into = open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(into, STDERR_FILENO);
  close(into);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  QFile written(file);
  written.open(QIODevice::ReadOnly);
  return written.readAll();
}

}  // namespace tamoro::testing
