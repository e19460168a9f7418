// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The font work the window's first text waits for, done on a thread of its
// own while the main thread is busy: the system's font configuration is read
// while the application starts (loading its platform plugin and connecting
// to the display), and Qt's list of the installed fonts is made while the
// window is built. Qt would otherwise do both on the main thread at the
// first text, on the way to the first window.
#pragma once

#include <future>
#include <thread>

namespace tamoro {

class FontConfigLoader {
 public:
  FontConfigLoader();
  // Ends the thread; without the list if it was never asked for.
  ~FontConfigLoader();
  FontConfigLoader(const FontConfigLoader&) = delete;
  FontConfigLoader& operator=(const FontConfigLoader&) = delete;

  // Called once the application exists, before the window is built: waits
  // until the configuration has been read, so that Qt does not read it a
  // second time, then lets the thread have Qt list the installed fonts. The
  // font database is thread-safe: a text measured meanwhile waits for the
  // list instead of making it again.
  void ListFontsInBackground();

  // Waits for the thread; called before the application, whose font
  // database it fills, is destroyed.
  void Finish();

 private:
  std::promise<void> configurationRead_;
  std::promise<bool> listFonts_;
  bool listAsked_ = false;
  std::thread thread_;  // last: it uses the promises
};

}  // namespace tamoro
