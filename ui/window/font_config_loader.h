// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's font configuration, read on a thread of its own while the
// application starts (loading its platform plugin and connecting to the
// display). Qt reads the same configuration when it builds its font database
// at the first text; it then finds it ready instead of parsing every
// configuration file on the way to the first window.
#pragma once

#include <thread>

namespace tamoro {

class FontConfigLoader {
 public:
  FontConfigLoader();
  ~FontConfigLoader();
  FontConfigLoader(const FontConfigLoader&) = delete;
  FontConfigLoader& operator=(const FontConfigLoader&) = delete;

  // Waits until the configuration has been read; called before the first
  // text is measured, so that Qt does not read it a second time meanwhile.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace tamoro
