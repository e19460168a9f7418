// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: the Japanese texts of Qt's own buttons, the
// window's font, the main window, and the ways the program is asked to end
// (the window's close, the end of the desktop session, SIGTERM, SIGHUP and
// SIGINT, and the end of the display connection), all of which go through
// the window's CanClose; and a second start, which brings the main window
// to the front.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <memory>

namespace tamoro {

class RaiseRequests;
class SingleCopyLock;
class TPracticeWindow;
struct LaunchToken;

class TTypingApp : public QApplication {
  Q_OBJECT

 public:
  TTypingApp(int& argc, char** argv);
  ~TTypingApp() override;

  // Creates and sets up the main window, shows it and runs the event loop;
  // the exit code (0 after a normal close, and when the profile is missing).
  // `lock` is the running copy's, released when a lost display ends the
  // program at once.
  int Run(SingleCopyLock& lock);

  // Once Run has returned, ends the process with `exitCode`: the main
  // window (with the history it holds open) and the runtime files go as at
  // any end, but the platform plugin is not taken down, since Qt's Wayland
  // plugin can wait there for good for a read its event thread never
  // finishes when the close came early in the start.
  [[noreturn]] void End(int exitCode);

 signals:
  // Once the window is shown and the event loop runs.
  void Started();

 private:
  void InitMainWindow();
  void RequestClose();
  int CloseForLostDisplay();
  void ReleaseRuntimeFiles();
  void ListenForSecondStarts();
  void RaiseMainWindow(const LaunchToken& token);

  QTranslator qtTranslator_;
  std::unique_ptr<TPracticeWindow> mainWindow_;
  SingleCopyLock* lock_ = nullptr;
  RaiseRequests* raiseRequests_ = nullptr;  // a child, once the window is up
  bool setUp_ = false;
  bool closeRequested_ = false;
  bool windowClosed_ = false;  // the window's close has written both files
};

}  // namespace tamoro
