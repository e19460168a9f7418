// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the program starts it, for benchmarks: set up in a
// temporary start directory holding the data files and a profile with a
// registered user ("bench") and the Vexla course, shown on the screen.
#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

#include "ui/window/practice_window.h"
#include "ui/window/tests/practice_window_access.h"

namespace tamoro {

class BenchWindow {
 public:
  BenchWindow();  // needs the QApplication
  ~BenchWindow();

  TPracticeWindow& Window() { return *window_; }
  PracticeEngine& Engine() { return testing::PracticeWindowAccess::Engine(*window_); }

  // Delivers a key press typing `code` (ASCII) to the window, as the
  // keyboard does.
  void Type(std::uint8_t code);

  // Opens a keyboard window (command 311) and returns it once it is on the
  // screen; the main window keeps the keys.
  const QWidget* OpenKeyboard();

  // Starts a challenge that does not end while a benchmark runs (a target
  // far above what it types), so the end sound never plays.
  void StartEndlessChallenge();
  // Starts a lesson challenge of `kana` (practice bytes, at most 100)
  // typed in romaji, all of its characters.
  void StartRomajiChallenge(const std::string& kana);

 private:
  QTemporaryDir startDir_;
  std::unique_ptr<TPracticeWindow> window_;
};

}  // namespace tamoro
