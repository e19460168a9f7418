// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window's CSV export on the real path: the main window as the
// program starts it, the history on disk in its start directory (a file
// made by `progress_open_bench prepare`), the window opened by its menu
// command, its export button clicked and the file dialog answered.
//
//   csv_export_bench FILE  prints one line of figures
//
// The figures: export_ms, from the dialog's answer to the file being whole
// under its name and the window ready for another export; block_ms, the
// longest time in that span that the event loop could not take input;
// peak_kib, the highest resident memory in that span above what it was
// before the click; bytes, the size of the file written.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/bench_window.h"
#include "engine/commands.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {
namespace {

long StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  return -1;
}

// Makes the peak resident memory the present one, so that VmHWM tells the
// peak from here on.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

QWidget* ProgressWindow(const QWidget* mainWindow) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != mainWindow && top->isVisible() && top->findChild<QComboBox*>()) return top;
  return nullptr;
}

QPushButton* ExportButton(QWidget* window) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text().startsWith(QStringLiteral("CSV"))) return button;
  return nullptr;
}

// Runs the events until `done` (at most 60 s); the longest single wait.
template <typename Done>
qint64 LongestBlockUntil(QElapsedTimer& clock, Done done) {
  qint64 longest = 0;
  while (!done() && clock.elapsed() < 60000) {
    const qint64 before = clock.nsecsElapsed();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    longest = std::max(longest, clock.nsecsElapsed() - before);
  }
  return longest;
}

int Run(const char* history) {
  BenchWindow bench;
  if (!QFile::copy(QString::fromLocal8Bit(history), QStringLiteral("history.sqlite"))) {
    std::fprintf(stderr, "cannot copy %s\n", history);
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  bench.Window().Command(command::kProgress);
  QWidget* window = nullptr;
  LongestBlockUntil(clock, [&] {
    window = ProgressWindow(&bench.Window());
    QPushButton* button = window ? ExportButton(window) : nullptr;
    return button && button->isEnabled();
  });
  QPushButton* button = window ? ExportButton(window) : nullptr;
  if (!button || !button->isEnabled()) return 1;
  QTemporaryDir out;
  const QString path = out.filePath(QStringLiteral("out.csv"));
  qint64 answered = 0;
  testing::AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    answered = clock.nsecsElapsed();
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QTest::qWait(100);
  ResetPeakMemory();
  const long before = StatusKiB("VmRSS:");
  button->click();
  qint64 longest = clock.nsecsElapsed() - answered;
  longest = std::max(longest, LongestBlockUntil(clock, [&] {
                       return QFile::exists(path) && button->isEnabled() &&
                              button->text().startsWith(QStringLiteral("CSV"));
                     }));
  const double exportMs = double(clock.nsecsElapsed() - answered) / 1e6;
  std::printf("export_ms=%.1f block_ms=%.1f peak_kib=%ld bytes=%lld\n", exportMs,
              double(longest) / 1e6, StatusKiB("VmHWM:") - before, QFile(path).size());
  return 0;
}

}  // namespace
}  // namespace tamoro

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s HISTORY-FILE\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  return tamoro::Run(argv[1]);
}
