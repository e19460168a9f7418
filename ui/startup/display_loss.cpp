// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/display_loss.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tamoro {

namespace {

QtMessageHandler previousHandler = nullptr;
std::function<int()> closeOnLoss;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previousHandler) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
  const QCoreApplication* app = QCoreApplication::instance();
  if (!closeOnLoss || !IsDisplayLossMessage(type, message) || app == nullptr ||
      QThread::currentThread() != app->thread()) {
    return;
  }
  // Taken first, so that a message during the close cannot start it again.
  const std::function<int()> close = std::exchange(closeOnLoss, nullptr);
  const int exitCode = close();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace

bool IsDisplayLossMessage(QtMsgType type, const QString& message) {
  return (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) ||
         (type == QtFatalMsg && message.startsWith(QLatin1String("The Wayland connection")));
}

void HandleDisplayLoss(std::function<int()> close) {
  // A write to a connection the server has closed would otherwise end the
  // process with SIGPIPE before Qt sees the error.
  std::signal(SIGPIPE, SIG_IGN);
  closeOnLoss = std::move(close);
  previousHandler = qInstallMessageHandler(OnMessage);
}

}  // namespace tamoro
