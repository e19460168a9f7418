// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pop-ups opened from the program's own menu commands: each command
// opens one more window, a new one is active and keeps the typed keys from
// the challenge, which gets them again once the main window is active. A
// records window shows the user of the moment, caption and figures; a keyboard
// window shows the key of the next character while a challenge runs.
#include <QLineEdit>
#include <QtTest>

#include "engine/commands.h"
#include "engine/stats_table.h"
#include "engine/tests/arrange_state.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/popups/keyboard_window.h"
#include "ui/popups/records_window.h"
#include "ui/popups/tests/reference_pictures.h"
#include "ui/widgets/qt_text.h"
#include "ui/window/practice_window.h"
#include "ui/window/tests/practice_window_access.h"
#include "ui/window/tests/window_fixture.h"

namespace tamoro {

namespace {

using testing::ProfileText;
using testing::StartDirectory;

QList<QByteArray> Profile(const QByteArray& practicePath) {
  QList<QByteArray> lines = {
      "endsave=check", "kakutyousi=*.*",     "lastuser=taro",   "lastfile=" + practicePath,
      "lastcount=40",  "lastrandom=uncheck", "setlastcount=40", "setlastrandom=uncheck",
      "course=custom", "usercount=2",        "user1=taro"};
  for (int k = 2; k <= 10; ++k) lines << "user" + QByteArray::number(k) + "=";
  return lines;
}

void PressSpace() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }

// A key press typing the code page 932 byte `code`, as the keyboard
// delivers it to the client area, whichever window is active.
void Type(TPracticeWindow& window, std::uint8_t code) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, FromCp932(std::string(1, char(code))));
  QCoreApplication::sendEvent(&window.Client(), &press);
}

}  // namespace

class PopupsInProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<StartDirectory>();
    dir_->Write("text", "abcdefghijklmnopqrstuvwxyz");
    dir_->Write("ZANPEL.INI", ProfileText(Profile(dir_->Path("text").toLocal8Bit()), "\n"));
    window_ = std::make_unique<TPracticeWindow>("Tamoro");
    QVERIFY(window_->SetupWindow());
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
  }

  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void KeysInANewPopupDoNotReachTheChallenge_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("records") << command::kRecords;
    QTest::newRow("keyboard") << command::kKeyboard;
  }
  void KeysInANewPopupDoNotReachTheChallenge() {
    QFETCH(int, command);
    window_->Command(command);
    QWidget* popup = QApplication::activeWindow();
    QTRY_VERIFY((popup = QApplication::activeWindow()) != window_.get() && popup);
    QCOMPARE(popup->parentWidget(), window_.get());
    PressSpace();
    QVERIFY(!window_->Engine().Challenge().Running);

    QApplication::setActiveWindow(window_.get());
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    PressSpace();
    QVERIFY(window_->Engine().Challenge().Running);
  }

  void EveryCommandOpensOneMore() {
    for (int i = 0; i < 2; ++i) {
      window_->Command(command::kRecords);
      window_->Command(command::kKeyboard);
    }
    QCOMPARE(window_->findChildren<TRecordsWindow*>().size(), 2);
    QCOMPARE(window_->findChildren<TKeyboardWindow*>().size(), 2);
  }

  // Keyboard windows opened before and during a challenge both outline the
  // key of the next character, key by key, and show the bare chart again
  // after the finish.
  void KeyboardWindowsFollowTheChallenge() {
    using testing::MatchesReference;
    using testing::OnScreen;
    dir_->Write("kana", "\xca\xaf\xca");  // ﾊｯﾊ
    PracticeEngine& engine = testing::PracticeWindowAccess::Engine(*window_);
    testing::Arrange(
        engine, [&](PracticeState& s) { s.paths.PracticePath = dir_->Path("kana").toStdString(); });
    engine.OpenPracticeFile();
    testing::Arrange(engine, [&](PracticeState& s) { s.options.TargetCount = 3; });
    window_->Command(command::kKeyboard);
    auto* before = window_->findChild<TKeyboardWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(before));
    QVERIFY(MatchesReference(OnScreen(*before), "keyboard_idle"));

    Type(*window_, ' ');
    QVERIFY(MatchesReference(OnScreen(*before), "keyboard_next_ha"));
    Type(*window_, 0xCA);
    Type(*window_, 'x');  // a miss: still ｯ
    QVERIFY(MatchesReference(OnScreen(*before), "keyboard_next_small_tsu"));
    window_->Command(command::kKeyboard);
    TKeyboardWindow* during = window_->findChildren<TKeyboardWindow*>().last();
    QVERIFY(during != before);
    QVERIFY(QTest::qWaitForWindowExposed(during));
    QVERIFY(MatchesReference(OnScreen(*during), "keyboard_next_small_tsu"));

    Type(*window_, 0xAF);
    QVERIFY(MatchesReference(OnScreen(*during), "keyboard_next_ha"));
    Type(*window_, 0xCA);
    QVERIFY(!window_->Engine().Challenge().Running);
    for (TKeyboardWindow* keyboard : {before, during})
      QVERIFY(MatchesReference(OnScreen(*keyboard), "keyboard_idle"));
  }

  void RecordsCaptionFollowsTheUser() {
    window_->Command(command::kRecords);
    auto* records = window_->findChild<TRecordsWindow*>();
    QVERIFY(records);
    QCOMPARE(records->windowTitle(), QStringLiteral("taroさんのベストタイム"));
    testing::AnswerNextModal<TDialog>([](TDialog* dialog) {
      dialog->ControlAs<QLineEdit>(4090)->setText(QStringLiteral("hana"));
      dialog->accept();
    });
    window_->Command(command::kNewUser);
    QCOMPARE(window_->Engine().Statistics().CurrentUser, std::string("hana"));
    QCOMPARE(records->windowTitle(), QStringLiteral("hanaさんのベストタイム"));
  }

  // Below the new user's name stand the new user's figures, not the last
  // user's still on the screen: the whole view is drawn again.
  void RecordsViewFollowsTheUser() {
    testing::Arrange(testing::PracticeWindowAccess::Engine(*window_), [](PracticeState& s) {
      s.statistics.StatsTable[kTopTimeRow][0] = 453;
      s.statistics.StatsTable[kAverageRow][0] = 453;
    });
    window_->Command(command::kRecords);
    auto* records = window_->findChild<TRecordsWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(records));
    const QImage taro = testing::OnScreen(*records);
    testing::AnswerNextModal<TDialog>([](TDialog* dialog) {
      dialog->ControlAs<QLineEdit>(4090)->setText(QStringLiteral("hana"));
      dialog->accept();
    });
    window_->Command(command::kNewUser);
    QCOMPARE(window_->Engine().Statistics().CurrentUser, std::string("hana"));
    const QImage hana = testing::OnScreen(*records);

    window_->Command(command::kRecords);
    TRecordsWindow* fresh = window_->findChildren<TRecordsWindow*>().last();
    QVERIFY(fresh != records);
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    QVERIFY(hana != taro);
    QCOMPARE(hana, testing::OnScreen(*fresh));
  }

 private:
  std::unique_ptr<StartDirectory> dir_;
  std::unique_ptr<TPracticeWindow> window_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::PopupsInProgramTest)
#include "popups_in_program_test.moc"
