// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Work that Qt would otherwise do on the main thread on the way to the first
// window, done on a thread of its own while the main thread is busy. While
// the application starts (loading its platform plugin and connecting to the
// display), the system's font configuration is read. Once the application
// exists, while the window is built: the connection to the D-Bus session
// bus, which the accessibility bridge asks for at the first widget, and
// Qt's list of the installed fonts, which the first text needs.
#pragma once

#include <future>
#include <thread>

namespace tamoro {

class BackgroundStart {
 public:
  // Starts the thread when `enabled` is set; otherwise Qt does all of this
  // on the main thread when it first needs it.
  explicit BackgroundStart(bool enabled = true);
  // Ends the thread; without the second part if it was never asked for.
  ~BackgroundStart();
  BackgroundStart(const BackgroundStart&) = delete;
  BackgroundStart& operator=(const BackgroundStart&) = delete;

  // Called once the application exists, before the window is built: waits
  // until the font configuration has been read, so that Qt does not read it
  // a second time, then lets the thread connect to the session bus and have
  // Qt list the installed fonts. Both are thread-safe in Qt: a widget or a
  // text that needs one of them meanwhile waits for it instead of doing the
  // work again.
  void ApplicationCreated();

  // Waits for the thread; called before the application, whose font
  // database it fills, is destroyed.
  void Finish();

 private:
  std::promise<void> configurationRead_;
  std::promise<bool> applicationCreated_;
  bool applicationAnnounced_ = false;
  std::thread thread_;  // last: it uses the promises
};

}  // namespace tamoro
