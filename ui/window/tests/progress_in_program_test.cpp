// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window opened from the main window's command: each command
// opens one more, owned by the main window, with or without a user; the
// caption follows a change of user, a screen reader finds it as a window of
// its own, a challenge finished while it is open shows at once, and its CSV
// export reads back row by row as the history holds the challenges.
#include <QAccessible>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/commands.h"
#include "history/sqlite_statement.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/history/history_progress_feed.h"
#include "ui/window/practice_window.h"
#include "ui/window/tests/window_fixture.h"

namespace tamoro {

namespace {

using testing::ProfileText;
using testing::StartDirectory;

QList<QWidget*> ProgressWindows(QWidget* main) {
  QList<QWidget*> found;
  for (QWidget* child : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow() && child->windowTitle().endsWith(QStringLiteral("推移"))) found << child;
  return found;
}

// Types one whole challenge in the main window.
void FinishAChallenge(TPracticeWindow& window) {
  window.WMChar(' ');
  while (window.Engine().Challenge().Running) window.WMChar(*window.Engine().NextCharacter());
}

// The progress window shows its charts, not the line that says there is nothing.
bool ShowsCharts(QWidget* progress) {
  auto* stack = progress->findChild<QStackedWidget*>();
  return stack && stack->currentIndex() == 1;
}

QStringList CsvFields(const QString& line) { return line.split(u','); }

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

  // The window of the module reads to a screen reader as the records and
  // keyboard windows do: a window of the application, named by its caption.
  void ScreenReadersSeeAWindowOfTheApplication() {
    window_->Command(command::kProgress);
    QWidget* progress = ProgressWindows(window_.get()).value(0);
    QVERIFY(progress);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(progress);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("taroさんの推移"));
    QCOMPARE(accessible->parent(), QAccessible::queryAccessibleInterface(qApp));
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

  void AChallengeFinishedWhileOpenShowsAtOnce() {
    window_->Command(command::kProgress);
    QWidget* progress = ProgressWindows(window_.get()).value(0);
    QVERIFY(progress);
    QVERIFY(!ShowsCharts(progress));
    QApplication::setActiveWindow(window_.get());
    FinishAChallenge(*window_);
    QVERIFY(ShowsCharts(progress));
  }

  // A window opened before the history of an earlier session is open says
  // that it reads it, and shows the charts once the history opened on its
  // thread; opened after the progress window's menu, it finds it open.
  void TheHistoryOpensBesideTheWindow_data() {
    QTest::addColumn<bool>("menuFirst");
    QTest::newRow("command at once") << false;
    QTest::newRow("menu, then command") << true;
  }
  void TheHistoryOpensBesideTheWindow() {
    QFETCH(bool, menuFirst);
    FinishAChallenge(*window_);
    window_ = std::make_unique<TPracticeWindow>("Tamoro");
    QVERIFY(window_->SetupWindow());
    window_->show();
    QSignalSpy opened(&window_->History(), &StartDirectoryHistory::OpeningDone);
    if (menuFirst) {
      auto* menu = qobject_cast<QMenu*>(
          window_->MenuAction(command::kProgress)->associatedObjects().value(0));
      QVERIFY(menu);
      emit menu->aboutToShow();
      QTRY_COMPARE(opened.count(), 1);
    }
    window_->Command(command::kProgress);
    QWidget* progress = ProgressWindows(window_.get()).value(0);
    QVERIFY(progress);
    if (!menuFirst) {
      QVERIFY(!ShowsCharts(progress));
      auto* line = qobject_cast<QLabel*>(progress->findChild<QStackedWidget*>()->widget(0));
      QVERIFY(line);
      QCOMPARE(line->text(), QStringLiteral("履歴を読み込んでいます..."));
    }
    QTRY_VERIFY(ShowsCharts(progress));
    QCOMPARE(opened.count(), 1);
  }

  // A row of values no challenge can have (another program's or a damaged
  // disk's) is skipped: the window shows the others, the session says so
  // once, and the program closes as always.
  void ARowOfImpossibleValuesIsSkippedAndTheCloseGoesOn() {
    FinishAChallenge(*window_);
    FinishAChallenge(*window_);
    {
      Database db(dir_->Path(QStringLiteral("history.sqlite")).toStdString(),
                  Database::Access::ReadWrite);
      db.Execute("UPDATE challenges SET finished_utc = -9223372036854775807 WHERE id = 2");
    }
    QString told;
    testing::AnswerNextModal<QMessageBox>([&told](QMessageBox* box) {
      told = box->text();
      box->accept();
    });
    window_->Command(command::kProgress);
    QWidget* progress = ProgressWindows(window_.get()).value(0);
    QVERIFY(progress && ShowsCharts(progress));
    QVERIFY2(told.contains(QStringLiteral("ありえない値")), qPrintable(told));
    progress->close();
    QVERIFY(window_->close());
  }

  void CsvExportReadsBackAsTheHistoryHoldsIt() {
    for (int i = 0; i < 3; ++i) FinishAChallenge(*window_);
    window_->Command(command::kProgress);
    QWidget* progress = ProgressWindows(window_.get()).value(0);
    QVERIFY(progress);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("taro.csv"));
    testing::AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    for (QPushButton* button : progress->findChildren<QPushButton*>())
      if (button->text().startsWith(QStringLiteral("CSV"))) button->click();
    QTRY_VERIFY(QFile::exists(path));  // written behind the window
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);

    HistoryStore* store = window_->History().Opened();
    QVERIFY(store);
    const std::vector<StoredChallenge> stored = store->Challenges("taro", TimeRange::Everything());
    QCOMPARE(stored.size(), std::size_t(3));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(CsvFields(lines[0]).size(), 9);
    for (std::size_t row = 0; row < stored.size(); ++row) {
      const StoredChallenge& challenge = stored[row];
      const QStringList fields = CsvFields(lines[int(row) + 1]);
      QCOMPARE(fields.size(), 9);
      QDateTime finished = QDateTime::fromString(fields[0], Qt::ISODate);
      QCOMPARE(finished.toSecsSinceEpoch(), challenge.finishedUtc);
      QCOMPARE(finished.offsetFromUtc(), challenge.utcOffsetSeconds);
      QCOMPARE(fields[1], QStringLiteral("Vexlaコース"));
      QCOMPARE(fields[2].toInt(), int(challenge.targetCount));
      QCOMPARE(fields[3],
               challenge.randomOrder ? QStringLiteral("ランダム") : QStringLiteral("テキスト順"));
      QCOMPARE(fields[4], QString::number(challenge.ticks / 10) + u'.' +
                              QString::number(challenge.ticks % 10));
      QCOMPARE(fields[5].toUInt(), challenge.hits);
      QCOMPARE(fields[6].toInt(), int(challenge.wrongKeys));
    }
  }

  void CourseLabels_data() {
    QTest::addColumn<int>("course");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("label");
    QTest::newRow("fixed") << int(Course::Lidra) << QByteArray("Lidra") << "Lidraコース";
    QTest::newRow("custom") << int(Course::Custom) << QByteArray("kana.txt")
                            << "カスタムコース: kana.txt";
    QTest::newRow("custom, no file") << int(Course::Custom) << QByteArray() << "カスタムコース";
    QTest::newRow("none") << int(Course::None) << QByteArray("a.txt") << "コースなし";
  }
  void CourseLabels() {
    QFETCH(int, course);
    QFETCH(QByteArray, file);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(CourseLabel(Course(course), file.toStdString())), label);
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
    QCOMPARE(window_->Engine().Statistics().CurrentUser, std::string("hana"));
  }

 private:
  std::unique_ptr<StartDirectory> dir_;
  std::unique_ptr<TPracticeWindow> window_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::ProgressInProgramTest)
#include "progress_in_program_test.moc"
