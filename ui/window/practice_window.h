// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's main window: the row of cells, the clock, the counter of
// wrong keystrokes, the mark and the balloon, and the menu through which
// every command is reached. It owns the practice engine and the Qt side of
// every edge the engine uses.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/practice_engine.h"
#include "lessons/learners_romaji.h"
#include "ui/client_area/client_area.h"
#include "ui/client_area/practice_display.h"
#include "ui/dialogs/file_open_dialog.h"
#include "ui/history/history_lesson_records.h"
#include "ui/history/history_progress_feed.h"
#include "ui/history/start_directory_history.h"
#include "ui/platform/calendar_clock.h"
#include "ui/platform/end_sound.h"
#include "ui/widgets/message_boxes.h"
#include "ui/window/menu_checks.h"
#include "ui/window/signal_user_watch.h"
#include "ui/window/window_lessons.h"

namespace tamoro {

namespace testing {
struct PracticeWindowAccess;
}

class TPracticeWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TPracticeWindow(const QString& caption);

  // Runs once after construction, before the window is first shown: starts
  // timer 1 (no course is marked yet), takes the working directory as
  // StartDir, reads the settings and the user's record file. False when the
  // working directory cannot be named (it was removed) or the profile file
  // is missing, each after its message: the program must then end, writing
  // nothing.
  bool SetupWindow();

  // How a close tells of a file it could not store: by asking whether to
  // close all the same, or on standard error alone where nobody may be
  // there to answer (a close signal, the end of the session, a lost
  // display).
  enum class StoreFailures { Asked, OnStandardError };

  // Writes the record file, then the settings, then the challenges the
  // history kept; agrees unless the record file or the settings were not
  // stored and the user, asked, keeps the window open.
  bool CanClose(StoreFailures failures = StoreFailures::Asked);

  // Closes the window as close() does, its failures on standard error
  // alone; a close waiting for the user's answer closes at once.
  void CloseUnattended();

  // Handles the menu command `command` (a number of MENU_1).
  void Command(int command);

  // A character typed, as the client area delivers it (a code page 932
  // byte), and an event of timer 1: each goes to the engine.
  void WMChar(std::uint8_t code);
  void WMTimer();

  // The engine's state, for what shows it; its commands are the window's.
  const PracticeEngine& Engine() const { return engine_; }
  ClientArea& Client() { return *client_; }
  // The history of finished challenges, for the windows that show it.
  StartDirectoryHistory& History() { return history_; }
  QAction* MenuAction(int command) const;
  const QTimer& Timer1() const { return timer1_; }

 signals:
  // The window is gone and the program is to end with `exitCode`.
  void QuitRequested(int exitCode);
  // CurrentUser became another user or none, as the engine tells it.
  void CurrentUserChanged();
  // A key changed the character the challenge expects next (nullopt: the
  // challenge ended, or none runs).
  void NextCharacterChanged(std::optional<std::uint8_t> code);
  // A challenge started or ended: the lesson's keys as they now stand, or
  // nullopt while another course is in force.
  void LessonKeysChanged(std::optional<lessons::LessonKeys> keys);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void GetWindowClass();
  void BuildMenu();
  void CMExit();
  void CMRecords();
  void CMKeyboard();
  void CMProgress();
  void WMDestroy();
  void FollowNextCharacter();
  std::optional<lessons::LessonKeys> LessonKeysNow();

  ClientArea* client_;
  std::map<int, QAction*> menuActions_;
  std::map<int, std::function<void()>> commands_;
  QtPracticeDisplay display_;
  QtMenuChecks menuChecks_;
  QtMessageBoxes messages_;
  QtPracticeFileChooser fileChooser_;
  AlsaEndSound sound_;
  SystemCalendarClock clock_;
  SignalUserWatch users_;
  StartDirectoryHistory history_;
  HistoryLessonRecords lessonRecords_;
  WindowLessonAsker lessonAsker_;
  lessons::LessonCoach lessons_;
  lessons::LearnersRomaji romaji_;
  QTimer timer1_;
  std::optional<std::uint8_t> nextCharacter_;
  StoreFailures closeFailures_ = StoreFailures::Asked;
  bool askingToClose_ = false;
  PracticeEngine engine_;  // after the edges it is given, before what reads it
  ProgramProgressFeed progressFeed_;

  // Tests and benchmarks arrange the engine's state directly.
  friend struct testing::PracticeWindowAccess;
};

}  // namespace tamoro
