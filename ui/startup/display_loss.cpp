// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/display_loss.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace tamoro {

namespace {

// How long a thread that saw the loss waits for the main thread to take up
// the close: the main thread may be inside a long operation (the end sound
// plays to its end), or itself wait for the reporting thread, and then Qt
// ends the process as it would have.
constexpr std::chrono::seconds kTakeUpWait{10};

QtMessageHandler previousHandler = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;
std::function<int()> closeOnLoss;

// Watching until a loss is seen; Posted while the main thread is asked to
// close; Closing from the moment the close runs.
enum class Loss { Watching, Posted, Closing };
std::atomic<Loss> loss{Loss::Watching};
// The exit code of an event loop that has ended, or -1 while it runs.
std::atomic<int> settledExitCode{-1};

// The categories whose warnings the logging rules switch off. Their
// warnings are kept enabled, so that the loss message reaches the handler
// whatever QT_LOGGING_RULES says, and the handler drops the others as the
// rules ask.
std::mutex silencedMutex;
std::set<std::string, std::less<>> silenced;

bool CarriesTheLossMessage(std::string_view category) {
  return category == "default" || category.starts_with("qt.qpa");
}

void KeepLossWarnings(QLoggingCategory* category) {
  if (previousFilter) previousFilter(category);
  const std::string_view name = category->categoryName();
  if (!CarriesTheLossMessage(name)) return;
  const std::lock_guard lock(silencedMutex);
  if (category->isWarningEnabled()) {
    silenced.erase(std::string(name));
  } else {
    silenced.emplace(name);
    category->setEnabled(QtWarningMsg, true);
  }
}

bool SilencedByTheRules(QtMsgType type, const QMessageLogContext& context) {
  if (type != QtWarningMsg || context.category == nullptr) return false;
  const std::lock_guard lock(silencedMutex);
  return silenced.find(std::string_view(context.category)) != silenced.end();
}

void Forward(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (SilencedByTheRules(type, context)) return;
  if (previousHandler) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

// Once the event loop has ended the close has written what it writes, and
// the process ends at once with the loop's exit code.
void EndIfSettled() {
  const int exitCode = settledExitCode.load();
  if (exitCode < 0) return;
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

// On the main thread: writes what a close writes and ends the process,
// unless the close already runs (a message during the close).
void CloseAndEnd() {
  if (loss.exchange(Loss::Closing) == Loss::Closing) return;
  const int exitCode = closeOnLoss();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

// On a thread of the platform plugin: the main thread is asked to close,
// and this thread waits while it does, since Qt ends the process as soon
// as this thread returns.
void CloseOnTheMainThread(QCoreApplication* app) {
  Loss expected = Loss::Watching;
  if (loss.compare_exchange_strong(expected, Loss::Posted)) {
    QMetaObject::invokeMethod(app, &CloseAndEnd, Qt::QueuedConnection);
  }
  const auto giveUp = std::chrono::steady_clock::now() + kTakeUpWait;
  while (loss.load() == Loss::Posted && std::chrono::steady_clock::now() < giveUp) {
    EndIfSettled();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  while (loss.load() == Loss::Closing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  Forward(type, context, message);
  QCoreApplication* app = QCoreApplication::instance();
  if (!closeOnLoss || app == nullptr || !IsDisplayLossMessage(type, message)) return;
  EndIfSettled();
  if (QThread::currentThread() == app->thread()) {
    CloseAndEnd();
  } else {
    CloseOnTheMainThread(app);
  }
}

}  // namespace

bool IsDisplayLossMessage(QtMsgType type, const QString& message) {
  return (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) &&
         (message.startsWith(QLatin1String("The X11 connection broke")) ||
          message.startsWith(QLatin1String("The Wayland connection")));
}

void SettleDisplayLoss(int exitCode) { settledExitCode.store(exitCode); }

void HandleDisplayLoss(std::function<int()> close) {
  // A write to a connection the server has closed would otherwise end the
  // process with SIGPIPE before Qt sees the error.
  std::signal(SIGPIPE, SIG_IGN);
  closeOnLoss = std::move(close);
  previousHandler = qInstallMessageHandler(OnMessage);
  previousFilter = QLoggingCategory::installFilter(KeepLossWarnings);
}

}  // namespace tamoro
