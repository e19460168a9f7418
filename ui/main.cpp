// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tamoro, a touch-typing trainer: one copy per user and start
// directory, one main window.
#include <cstdio>

#include "settings/start_directory.h"
#include "ui/pictures/start_pictures.h"
#include "ui/startup/background_start.h"
#include "ui/startup/command_line.h"
#include "ui/startup/display_check.h"
#include "ui/startup/raise_request.h"
#include "ui/startup/session_bus.h"
#include "ui/startup/single_copy.h"
#include "ui/startup/start_heap.h"
#include "ui/startup/start_measures.h"
#include "ui/window/start_directory_failure.h"
#include "ui/window/typing_app.h"

int main(int argc, char** argv) {
  if (const auto exitCode = tamoro::HandleCommandLine(argc, argv)) return *exitCode;
  if (const auto unreachable = tamoro::UnreachableDisplay()) {
    std::fprintf(stderr, "%s\n", unreachable->c_str());
    return 1;
  }
  if (!tamoro::EnterStartDirectory()) return tamoro::ReportUnpreparedStartDirectory(argc, argv);
  tamoro::SingleCopyLock lock;
  if (!lock.Acquire()) {
    tamoro::SendRaiseRequest();
    return 0;
  }
  const tamoro::StartMeasures measures = tamoro::StartMeasuresFromEnvironment();
  tamoro::StartHeap heap(measures.heap);  // faulted in while the start goes on
  if (measures.bus) tamoro::DisableUnreachableSessionBus();
  tamoro::UseStartPictures(measures.pictures);
  // Meanwhile the application connects to the display.
  tamoro::BackgroundStart background(measures.background);
  tamoro::TTypingApp app(argc, argv);
  background.ApplicationCreated();  // meanwhile the window is built
  // What the start freed (the pictures' renderings, the parse of the font
  // configuration, the display's replies) goes back to the system.
  QObject::connect(&app, &tamoro::TTypingApp::Started, [&heap] { heap.Release(); });
  const int exitCode = app.Run(lock);
  background.Finish();
  app.End(exitCode);
}
