// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/practice_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <unistd.h>

#include <cstdlib>

#include "base/cp932.h"
#include "base/join_path.h"
#include "engine/commands.h"
#include "engine/store_failure_text.h"
#include "settings/installed_data.h"
#include "settings/program_settings.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/custom_course_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/pictures/artwork.h"
#include "ui/popups/keyboard_window.h"
#include "ui/popups/records_window.h"
#include "ui/progress/progress_window.h"
#include "ui/widgets/frame_placement.h"
#include "ui/widgets/menu_resource.h"
#include "ui/window/course_menu.h"
#include "ui/window/user_commands.h"

namespace tamoro {

namespace {

constexpr int kTimer1Milliseconds = 100;

// The lessons' word list among the installed data files.
std::string LessonWordListPath() {
  return InstalledDataDirectory().value_or(std::string()) + "/lesson-words";
}

std::string WorkingDirectory() {
  std::unique_ptr<char, decltype(&std::free)> path(getcwd(nullptr, 0), &std::free);
  return path ? std::string(path.get()) : std::string();
}

}  // namespace

TPracticeWindow::TPracticeWindow(const QString& caption)
    : QMainWindow(nullptr),
      client_(new ClientArea(this)),
      display_(*this, *client_),
      menuChecks_(this),
      messages_(this),
      fileChooser_(this),
      users_([this] { emit CurrentUserChanged(); }),
      history_([this] { return JoinPath(engine_.Paths().StartDir, kHistoryFileName); }, messages_),
      lessonRecords_(history_),
      lessonAsker_(this, messages_),
      lessons_(lessonRecords_, lessonAsker_, LessonWordListPath),
      engine_({display_, menuChecks_, messages_, fileChooser_, sound_, clock_, users_, history_,
               lessons_, romaji_}),
      progressFeed_(engine_, history_, clock_, messages_) {
  setWindowTitle(caption);
  GetWindowClass();
  setCentralWidget(client_);
  BuildMenu();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // A layout first activated while the window is being shown resizes an
  // already created window, and the position then places the client area
  // instead of the frame: the layout takes its size here, before the move.
  layout()->activate();
  PlaceFrame(*this, layout::kFramePosition);
  setFocusProxy(client_);
  client_->setFocus();
  connect(client_, &ClientArea::CharacterTyped, this, &TPracticeWindow::WMChar);
  timer1_.setTimerType(Qt::PreciseTimer);
  timer1_.setInterval(kTimer1Milliseconds);
  connect(&timer1_, &QTimer::timeout, this, &TPracticeWindow::WMTimer);
}

void TPracticeWindow::WMChar(std::uint8_t code) {
  engine_.WMChar(code);
  FollowNextCharacter();
}

void TPracticeWindow::WMTimer() { engine_.WMTimer(); }

// A fixed-size window with caption, system menu and minimise box, the icon
// ICON_1 and an arrow cursor; the client area is white.
void TPracticeWindow::GetWindowClass() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(Icon(QStringLiteral("ICON_1")));
  setCursor(Qt::ArrowCursor);
}

void TPracticeWindow::BuildMenu() {
  menuActions_ = BuildMenuBar(*menuBar(), WithCourseItems(LoadMenu(QStringLiteral("MENU_1"))));
  commands_ = {
      {command::kOpenPractice, [this] { engine_.CMOpenPractice(); }},
      {command::kSelectUser, [this] { RunSelectUser(this, engine_, messages_); }},
      {command::kNewUser, [this] { RunNewUser(this, engine_, messages_); }},
      {command::kExit, [this] { CMExit(); }},
      {command::kCustomSettings, [this] { CMCustomSettingsDialog(this, messages_, engine_); }},
      {command::kRecords, [this] { CMRecords(); }},
      {command::kSettings, [this] { RunSettingsDialog(this, engine_); }},
      {command::kKeyboard, [this] { CMKeyboard(); }},
      {command::kProgress, [this] { CMProgress(); }},
      {command::kAbout, [this] { RunAboutDialog(this); }},
  };
  for (const CourseRow& row : CourseRows()) {
    commands_[row.command] = [this, choose = row.choose] { (engine_.*choose)(); };
    if (QAction* action = MenuAction(row.command)) menuChecks_.Attach(row.command, action);
  }
  for (const auto& [number, action] : menuActions_) {
    connect(action, &QAction::triggered, this, [this, number = number] { Command(number); });
  }
  // The history begins opening, on a thread of its own, as the menu that
  // holds the progress window opens: the window then finds it open.
  if (QAction* progress = MenuAction(command::kProgress))
    for (QObject* holder : progress->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(holder))
        connect(menu, &QMenu::aboutToShow, this, [this] { history_.Expect(); });
}

QAction* TPracticeWindow::MenuAction(int command) const {
  auto it = menuActions_.find(command);
  return it == menuActions_.end() ? nullptr : it->second;
}

void TPracticeWindow::Command(int command) {
  auto it = commands_.find(command);
  if (it != commands_.end()) it->second();
}

bool TPracticeWindow::SetupWindow() {
  timer1_.start();
  engine_.SetStartDir(WorkingDirectory());
  // A start directory that was removed has no name: the record files would
  // go to the root directory. Nothing is read or written.
  if (engine_.Paths().StartDir.empty()) {
    messages_.Show(Sjis("作業ディレクトリが見つかりません。"));
    timer1_.stop();
    return false;
  }
  sound_.SetDirectory(engine_.Paths().StartDir);
  const char* searchPath = std::getenv("PATH");
  const SettingsLoadResult load =
      LoadSettings(engine_, engine_.Paths().StartDir, searchPath ? searchPath : "");
  if (load.outcome == SettingsLoad::ProfileMissing) {
    messages_.Show(load.warning);
    timer1_.stop();
    return false;
  }
  engine_.ReadRecordFile();
  if (engine_.Statistics().CurrentUser.empty())
    display_.SetMessageText(Sjis("使用者を登録してください。"));
  return true;
}

// Each failure is on standard error already. The user who closed the window
// is asked, before it goes, whether to close without the figures or
// settings that were not kept; No keeps the window as it was, and the next
// close tries to store everything again.
bool TPracticeWindow::CanClose(StoreFailures failures) {
  const StoreOutcome record = engine_.WriteRecordFile();
  const StoreOutcome settings =
      SaveSettings(engine_.SettingsToStore(), engine_.Paths().ProfilePath);
  history_.StorePending();
  if (failures == StoreFailures::OnStandardError || (record && settings)) return true;
  askingToClose_ = true;
  const MessageAnswer answer = messages_.Show(CloseAnywayQuestion(record, settings),
                                              MessageIcon::Question, MessageButtons::YesNo);
  askingToClose_ = false;
  return answer == MessageAnswer::Yes || closeFailures_ == StoreFailures::OnStandardError;
}

// A close request that comes while the user is asked whether to close
// answers for them: the question goes, and the close it asked for goes on.
void TPracticeWindow::CloseUnattended() {
  closeFailures_ = StoreFailures::OnStandardError;
  if (askingToClose_) {
    if (QWidget* question = QApplication::activeModalWidget()) question->close();
    return;
  }
  close();
  closeFailures_ = StoreFailures::Asked;
}

void TPracticeWindow::closeEvent(QCloseEvent* event) {
  if (!CanClose(closeFailures_)) {
    event->ignore();
    return;
  }
  event->accept();
  WMDestroy();
}

void TPracticeWindow::CMExit() { close(); }

void TPracticeWindow::WMDestroy() {
  timer1_.stop();
  emit QuitRequested(0);
}

void TPracticeWindow::CMRecords() {
  if (engine_.Statistics().CurrentUser.empty()) {
    messages_.Show(Sjis("使用者が選択されていません。"));
    return;
  }
  auto* records = new TRecordsWindow(this, engine_);
  records->setAttribute(Qt::WA_DeleteOnClose);
  connect(this, &TPracticeWindow::CurrentUserChanged, records, &TRecordsWindow::CMRedraw);
  records->show();
}

void TPracticeWindow::CMKeyboard() {
  auto* keyboard = new TKeyboardWindow(this);
  keyboard->setAttribute(Qt::WA_DeleteOnClose);
  keyboard->ShowNextCharacter(engine_.NextCharacter());
  connect(this, &TPracticeWindow::NextCharacterChanged, keyboard,
          &TKeyboardWindow::ShowNextCharacter);
  // With the lesson in force it stands beside the window from the start,
  // also before the first text gives it the keys to mark.
  if (engine_.CurrentCourse() == Course::Lesson) {
    keyboard->ShowLessonKeys(LessonKeysNow());
    const ClientArea& client = Client();
    keyboard->PlaceBeside(*this, QRect(client.mapToGlobal(layout::kPracticeBand.topLeft()),
                                       layout::kPracticeBand.size()));
  }
  connect(this, &TPracticeWindow::LessonKeysChanged, keyboard, &TKeyboardWindow::ShowLessonKeys);
  keyboard->show();
}

// Opens one more progress window, with or without a user (it then says
// there is none); it draws again when the user changes or a user's
// challenges are removed, and adds each challenge of the user stored.
void TPracticeWindow::CMProgress() {
  auto* progress = new TProgressWindow(this, progressFeed_);
  connect(this, &TPracticeWindow::CurrentUserChanged, progress, &TProgressWindow::Reload);
  connect(&history_, &StartDirectoryHistory::Removed, progress, &TProgressWindow::Reload);
  connect(&history_, &StartDirectoryHistory::OpeningDone, progress, &TProgressWindow::FeedReady);
  // What the window read is given back as it closes.
  connect(progress, &QObject::destroyed, &history_, &StartDirectoryHistory::ReleaseMemory);
  connect(&history_, &StartDirectoryHistory::Stored, progress,
          [this, progress](const FinishedChallenge& challenge) {
            if (challenge.user == engine_.Statistics().CurrentUser)
              progress->Add(ProgressChallengeOf(challenge), KeyTotalsOf(challenge));
          });
  progress->show();
}

// Only a key starts, moves or ends a challenge, so the next character is
// looked at once per key, and the keyboard windows hear of it only when it
// changed.
void TPracticeWindow::FollowNextCharacter() {
  const std::optional<std::uint8_t> next = engine_.NextCharacter();
  if (next == nextCharacter_) return;
  const bool startedOrEnded = next.has_value() != nextCharacter_.has_value();
  nextCharacter_ = next;
  emit NextCharacterChanged(next);
  if (startedOrEnded) emit LessonKeysChanged(LessonKeysNow());
}

std::optional<lessons::LessonKeys> TPracticeWindow::LessonKeysNow() {
  if (engine_.CurrentCourse() != Course::Lesson) return std::nullopt;
  return lessons_.KeysInForce(engine_.Statistics().CurrentUser);
}

}  // namespace tamoro
