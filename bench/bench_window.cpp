// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/commands.h"
#include "ui/popups/keyboard_window.h"

namespace tamoro {
namespace {

// Sets up the real practice window in a temporary directory and drives it for benchmarks. Data
// files and profile are written first, then the directory is entered, and only then is the window
// made and shown. Challenges are prepared by editing a copy of the engine's state, restoring it
// and sending a space key. A step that fails ends the process with a message, so no figures come
// from a half-made window.
void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
  std::exit(1);
}

// The installed settings template with a user and the Vexla course set.
QByteArray BenchProfile(const QString& startDir) {
  QFile templ(QStringLiteral(TAMORO_DATA_SOURCE_DIR "/ZANPEL.INI"));
  Require(templ.open(QIODevice::ReadOnly), "reading the settings template");
  QByteArray profile = templ.readAll();
  // The \r in each pattern lets it match only an empty value at the end of a line; a setting
  // already filled in stays as it is.
  profile.replace("lastfile=\r", "lastfile=" + QFile::encodeName(startDir) + "/Vexla\r");
  profile.replace("course=\r", "course=vexla\r");
  profile.replace("lastuser=\r", "lastuser=bench\r");
  profile.replace("user1=\r", "user1=bench\r");
  profile.replace("usercount=1\r", "usercount=2\r");
  return profile;
}

void PrepareStartDir(const QString& dir) {
  for (const char* name : {"Vexla", "Lidra", "Qorin", "kana.txt", "chara.wav"}) {
    // QFile::copy does not overwrite, so `dir` must not hold these files yet.
    Require(QFile::copy(QStringLiteral(TAMORO_DATA_SOURCE_DIR "/") + name, dir + "/" + name),
            "copying the data files");
  }
  QFile profile(dir + "/ZANPEL.INI");
  // The file is closed when `profile` goes out of scope, so the settings are on disk before the
  // window is made.
  Require(profile.open(QIODevice::WriteOnly) && profile.write(BenchProfile(dir)) > 0,
          "writing the profile");
}

}  // namespace

BenchWindow::BenchWindow() {
  Require(startDir_.isValid(), "making the start directory");
  PrepareStartDir(startDir_.path());
  // Applies to the whole process: relative names such as the benchmarks' "history.sqlite" now land
  // in the start directory.
  Require(QDir::setCurrent(startDir_.path()), "entering the start directory");
  window_ = std::make_unique<TPracticeWindow>(QStringLiteral("Tamoro"));
  Require(window_->SetupWindow(), "setting up the window");
  window_->show();
  Require(QTest::qWaitForWindowExposed(window_.get()), "showing the window");
}

BenchWindow::~BenchWindow() {
  // The window goes while its directory still exists. The process then leaves the directory, which
  // startDir_ removes after this body.
  window_.reset();
  QDir::setCurrent(QDir::tempPath());
}

void BenchWindow::Type(std::uint8_t code) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(code)));
  // sendEvent returns once the key is handled, so callers can check the engine's state right after
  // it.
  QCoreApplication::sendEvent(&window_->Client(), &press);
}

const QWidget* BenchWindow::OpenKeyboard() {
  window_->Command(command::kKeyboard);
  auto* keyboard = window_->findChild<TKeyboardWindow*>();
  Require(keyboard && QTest::qWaitForWindowExposed(keyboard), "opening the keyboard window");
  return keyboard;
}

void BenchWindow::StartRomajiChallenge(const std::string& kana) {
  PracticeState state = Engine().State();
  // As a finish leaves it: a challenge started by the space begins anew.
  state.challenge.Running = false;
  state.challenge.TypedCount = 0;
  state.challenge.LinePos = 0;
  state.options.CustomCount = "100";
  // Follows Restore, since the copy in `state` was taken before this lesson.
  Engine().Restore(state);
  Engine().TakeLessonText(kana, true);
  Type(' ');
  // Running was cleared above, so true here means the space started this challenge.
  Require(Engine().Challenge().Running, "starting a romaji challenge");
}

void BenchWindow::StartEndlessChallenge() {
  Type(' ');
  Require(Engine().Challenge().Running, "starting a challenge");
  // Copied after the space, so the running challenge is kept and only its target changes, to
  // 32767; the key benchmark's 2000 keys stay far below that.
  PracticeState endless = Engine().State();
  endless.options.TargetCount = std::numeric_limits<std::int16_t>::max();
  Engine().Restore(endless);
}

}  // namespace tamoro
