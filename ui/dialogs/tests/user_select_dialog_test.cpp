// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user selection dialog over a prepared profile: the list, OK with and
// without a selection, the double-click, delete with its confirmation, Cancel.
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "base/cp932.h"
#include "engine/practice_engine.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"
#include "settings/profile_file.h"
#include "ui/dialogs/user_select_dialog.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {

namespace {

using testing::AnswerNextModal;

// Looked up again at each call, so the helpers below need nothing but the dialog.
QListWidget* ListOf(TDialog* dialog) { return dialog->ControlAs<QListWidget>(501); }

// Copies the displayed texts in row order, so the result can be compared after the dialog is gone.
QStringList Entries(TDialog* dialog) {
  QStringList entries;
  for (int i = 0; i < ListOf(dialog)->count(); ++i) entries << ListOf(dialog)->item(i)->text();
  return entries;
}

// Relies on the current row also becoming the selected one, because QtUserListBox::Selection reads
// the selected items.
void Select(TDialog* dialog, int row) { ListOf(dialog)->setCurrentRow(row); }

}  // namespace

// The tests work on real files in a temporary directory: init writes a profile and the users'
// record files, Run opens the dialog over them, and Profile reads back what was stored. The answer
// is scheduled before Run, which blocks until the dialog ends.
class UserSelectDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QCOMPARE(testing::DropPendingAnswers(), 0); }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QFile profile(dir_->filePath("ZANPEL.INI"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    // usercount is one more than the number of names: 4 for a, bob and c, and the delete test
    // expects 3 once bob is gone.
    profile.write("lastuser=a\r\nusercount=4\r\nuser1=a\r\nuser2=bob\r\nuser3=c\r\n");
    for (int k = 4; k <= 10; ++k)
      profile.write(QByteArray("user") + QByteArray::number(k) + "=\r\n");
    profile.close();
    // One record file per user, named after the user, so that the delete test can see bob's file
    // disappear.
    for (const char* name : {"a.ZNP", "bob.ZNP", "c.ZNP"}) {
      QFile record(dir_->filePath(name));
      QVERIFY(record.open(QIODevice::WriteOnly));
      record.write(QByteArray(2040, '\0'));
    }
    ports_ = std::make_unique<testing::FakePorts>();
    engine_ = std::make_unique<PracticeEngine>(ports_->Ports());
    // The engine has to know the directory and the profile path before a dialog is opened, since
    // the user list is read through them.
    testing::Arrange(*engine_,
                     [&](PracticeState& s) { s.paths.StartDir = dir_->path().toStdString(); });
    testing::Arrange(*engine_, [&](PracticeState& s) {
      s.paths.ProfilePath = dir_->filePath("ZANPEL.INI").toStdString();
    });
    testing::Arrange(*engine_, [&](PracticeState& s) { s.statistics.CurrentUser = "a"; });
  }

  void ListsTheUsersAndOkSelects() {
    QStringList entries;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      entries = Entries(d);
      Select(d, 2);
      d->ControlAs<QPushButton>(1)->click();
    });
    QCOMPARE(Run(), 1);
    QCOMPARE(entries, QStringList({"a", "bob", "c"}));
    QCOMPARE(engine_->Statistics().CurrentUser, std::string("c"));
  }

  // Nothing is selected when the dialog opens. OK is accepted all the same and "a" from init stays
  // the current user.
  void OkWithoutSelectionKeepsTheUser() {
    AnswerNextModal<TDialog>([](TDialog* d) { QTest::keyClick(d->Control(1), Qt::Key_Return); });
    QCOMPARE(Run(), 1);
    QCOMPARE(engine_->Statistics().CurrentUser, std::string("a"));
  }

  void DoubleClickClosesAsOk() {
    AnswerNextModal<TDialog>([](TDialog* d) {
      QListWidget* list = ListOf(d);
      // visualItemRect gives viewport coordinates, so the clicks are sent to the viewport and not
      // to the list itself.
      QRect entry = list->visualItemRect(list->item(1));
      // A plain click comes first, as with a real mouse, so that bob's entry is selected when the
      // double-click closes the dialog.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    });
    QCOMPARE(Run(), 1);
    QCOMPARE(engine_->Statistics().CurrentUser, std::string("bob"));
  }

  void DeleteAsksAndRemovesTheUser() {
    std::vector<testing::FakeMessages::Shown>& shown = ports_->messages.shown;
    QStringList after;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      Select(d, 1);
      // Set before the key is pressed, because the deletion asks its question and takes the answer
      // in one go.
      ports_->messages.answers = {MessageAnswer::Ok};
      // Qt matches mnemonics only in the active window, so the key would be lost if it were sent
      // earlier.
      QVERIFY(QTest::qWaitForWindowActive(d));
      QTest::keyClick(ListOf(d), Qt::Key_D, Qt::AltModifier);  // the button's mnemonic
      QTRY_COMPARE(shown.size(), 1u);  // a mnemonic presses its button a moment later
      after = Entries(d);
      d->ControlAs<QPushButton>(2)->click();
    });
    // The dialog ends as Cancel, yet the checks below find bob gone: a confirmed deletion is
    // stored at once and Cancel does not take it back.
    QCOMPARE(Run(), 2);
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(shown[0].text, Sjis("bobを削除します。"));
    QCOMPARE(shown[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(after, QStringList({"a", "c"}));
    // The names behind the deleted one move up, so c goes from user3 to user2.
    QCOMPARE(Profile("user2"), std::string("c"));
    QCOMPARE(Profile("usercount"), std::string("3"));
    QVERIFY(!QFile::exists(dir_->filePath("bob.ZNP")));
  }

  void DeleteCancelledOrWithoutSelectionChangesNothing() {
    const std::vector<testing::FakeMessages::Shown>& shown = ports_->messages.shown;
    QStringList after;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      // With no entry selected this brings only the request to choose someone. No question is
      // asked, so the answer is prepared after it.
      d->ControlAs<QPushButton>(502)->click();
      Select(d, 0);
      ports_->messages.answers = {MessageAnswer::Cancel};
      d->ControlAs<QPushButton>(502)->click();
      after = Entries(d);
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QCOMPARE(Run(), 2);
    QCOMPARE(shown.size(), 2u);
    QCOMPARE(shown[0].text, Sjis("登録削除する人を選択してください。"));
    QCOMPARE(shown[1].text, Sjis("aを削除します。"));
    QCOMPARE(after, QStringList({"a", "bob", "c"}));
    QCOMPARE(Profile("usercount"), std::string("4"));
  }

  // Deleting the current user empties it; OK with no selection afterwards keeps it empty.
  void DeletingTheCurrentUserThenOk() {
    AnswerNextModal<TDialog>([&](TDialog* d) {
      Select(d, 0);
      ports_->messages.answers = {MessageAnswer::Ok};
      d->ControlAs<QPushButton>(502)->click();
      // Removing an entry clears the selection, so this OK finds none and must not make the next
      // user in the list the current one.
      d->ControlAs<QPushButton>(1)->click();
    });
    QCOMPARE(Run(), 1);
    QCOMPARE(engine_->Statistics().CurrentUser, std::string());
  }

 private:
  // Goes through the runner with a new UserSelection each time and returns 1 for OK or 2 for
  // Cancel.
  int Run() {
    UserSelection selection(*engine_);
    QtUserSelectDialogRunner runner(nullptr, ports_->messages);
    return runner.Run(selection);
  }

  // Reads the file itself and not the engine's state, so the tests see what was really written.
  std::string Profile(const char* key) {
    std::string value;
    GetProfileValue(value, key, engine_->Paths().ProfilePath);
    return value;
  }

  // Removes its directory when destroyed. As the first member it goes last, after the engine whose
  // paths point into it.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<testing::FakePorts> ports_;
  std::unique_ptr<PracticeEngine> engine_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::UserSelectDialogTest)
#include "user_select_dialog_test.moc"
