// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/start_directory_failure.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cstdlib>
#include <optional>
#include <string>

#include "base/cp932.h"
#include "settings/start_directory.h"
#include "ui/startup/close_signals.h"
#include "ui/widgets/message_boxes.h"
#include "ui/widgets/qt_text.h"
#include "ui/window/typing_app.h"

namespace tamoro {

namespace {

// The directory the program would have started in, or why there is none.
std::string Message() {
  const std::string text = Sjis("開始ディレクトリーを用意できません。\n");
  const std::optional<std::string> directory =
      UserDataDirectory(std::getenv("HOME"), std::getenv("XDG_DATA_HOME"));
  if (!directory) return text + Sjis("HOME が設定されていません。");
  // A path with no code page 932 form goes into the message as its own bytes, so the directory is
  // still named.
  return text + ToCp932(FromPath(*directory)).value_or(*directory);
}

// Closing the active modal widget, here the message box, lets Show return and the program end;
// with none open nothing happens.
void CloseTheMessage() {
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace

int ReportUnpreparedStartDirectory(int& argc, char** argv) {
  // Qt needs the application object before any widget. Both connections are made before Show, as
  // they must be in place while the box is open.
  TTypingApp app(argc, argv);
  CloseSignals closeSignals;
  QObject::connect(&closeSignals, &CloseSignals::CloseRequested, &app, CloseTheMessage);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [](QSessionManager&) { CloseTheMessage(); });
  QtMessageBoxes(nullptr).Show(Message());
  return 1;
}

}  // namespace tamoro
