// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window opened from the main window's command: its module is
// mapped only once the first window opens, each command opens one more,
// owned by the main window, with or without a user, and the caption
// follows a change of user. The test program stands where the program
// does, so it finds the module as the program would.
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include "engine/commands.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/window/practice_window.h"
#include "ui/window/progress_loader.h"
#include "ui/window/tests/window_fixture.h"

namespace tamoro {

namespace {

using testing::ProfileText;
using testing::StartDirectory;

bool ModuleMapped() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) &&
         maps.readAll().contains(QFile::encodeName(ProgressModulePath().section('/', -1)));
}

QList<QWidget*> ProgressWindows(QWidget* main) {
  QList<QWidget*> found;
  for (QWidget* child : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow() && child->windowTitle().endsWith(QStringLiteral("推移"))) found << child;
  return found;
}

}  // namespace

class ProgressInProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<StartDirectory>();
    dir_->Write("text", "abcdefghijklmnopqrstuvwxyz");
    dir_->Write("ZANPEL.INI",
                ProfileText(testing::TaroProfile(dir_->Path("text").toLocal8Bit()), "\n"));
    window_ = std::make_unique<TPracticeWindow>("Tamoro");
    QVERIFY(window_->SetupWindow());
    window_->show();
  }

  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  // First in the file: nothing before it opened a progress window.
  void TheModuleIsMappedWhenTheFirstWindowOpens() {
    QVERIFY(QFile::exists(ProgressModulePath()));
    QVERIFY(!ModuleMapped());
    window_->Command(command::kProgress);
    QVERIFY(ModuleMapped());
    QCOMPARE(ProgressWindows(window_.get()).size(), 1);
  }

  void EachCommandOpensOneMoreOwnedByTheMainWindow() {
    window_->Command(command::kProgress);
    window_->Command(command::kProgress);
    QList<QWidget*> windows = ProgressWindows(window_.get());
    QCOMPARE(windows.size(), 2);
    for (QWidget* progress : windows) {
      QCOMPARE(progress->windowTitle(), QStringLiteral("taroさんの推移"));
      QVERIFY(progress->isVisible());
    }
    QVERIFY(window_->MenuAction(command::kProgress));
    QCOMPARE(window_->MenuAction(command::kProgress)->text(), QStringLiteral("推移(&P)"));
  }

  void CaptionFollowsTheUser() {
    window_->Command(command::kProgress);
    QWidget* progress = ProgressWindows(window_.get()).value(0);
    QVERIFY(progress);
    testing::AnswerNextModal<TDialog>([](TDialog* dialog) {
      dialog->ControlAs<QLineEdit>(4090)->setText(QStringLiteral("hana"));
      dialog->accept();
    });
    window_->Command(command::kNewUser);
    QCOMPARE(progress->windowTitle(), QStringLiteral("hanaさんの推移"));
  }

  // A closed window is gone, and a change of user afterwards reaches no one.
  void AClosedWindowIsNotRedrawn() {
    window_->Command(command::kProgress);
    QPointer<QWidget> progress = ProgressWindows(window_.get()).value(0);
    QVERIFY(progress);
    progress->close();
    QTRY_VERIFY(!progress);
    testing::AnswerNextModal<TDialog>([](TDialog* dialog) {
      dialog->ControlAs<QLineEdit>(4090)->setText(QStringLiteral("hana"));
      dialog->accept();
    });
    window_->Command(command::kNewUser);
    QCOMPARE(window_->engine.Statistics().CurrentUser, std::string("hana"));
  }

 private:
  std::unique_ptr<StartDirectory> dir_;
  std::unique_ptr<TPracticeWindow> window_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::ProgressInProgramTest)
#include "progress_in_program_test.moc"
