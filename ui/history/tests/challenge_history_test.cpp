// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history in the start directory: opened at its first use, a damaged
// database set aside with one message, a failing store reported on standard
// error without a message and without stopping anything.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "base/cp932.h"
#include "engine/tests/fake_ports.h"
#include "ui/history/challenge_history.h"

namespace tamoro {

namespace {

// Only the user and the finishing second vary, so the tests tell challenges apart by these two;
// the target count and key figures are the same in each.
FinishedChallenge Challenge(const std::string& user, std::int64_t second) {
  FinishedChallenge challenge;
  challenge.user = user;
  challenge.finishedUtc = second;
  challenge.targetCount = 20;
  challenge.keys = {{'a', {20, 1, 57}}};
  return challenge;
}

// Opened() is dereferenced unchecked, so call this only where the history can be opened: it gives
// null when opening fails.
std::size_t StoredCount(StartDirectoryHistory& history, const std::string& user) {
  return history.Opened()->Challenges(user, TimeRange::Everything()).size();
}

// What `run` writes to standard error.
template <typename Run>
QByteArray StandardErrorOf(const QString& file, Run run) {
  // Flushing first sends text already buffered to the real standard error, so that it does not
  // land in the file.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int into = open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Redirecting the descriptor itself also catches output that bypasses stdio. Descriptor 2 then
  // keeps the file open, so `into` can be closed at once.
  dup2(into, STDERR_FILENO);
  close(into);
  run();
  std::fflush(stderr);
  // The second flush has to come before this, or text still buffered from `run` would miss the
  // file.
  dup2(saved, STDERR_FILENO);
  close(saved);
  QFile written(file);
  written.open(QIODevice::ReadOnly);
  return written.readAll();
}

}  // namespace

class ChallengeHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function, so each starts in an empty directory and the
  // previous one is removed.
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }

  void opensAtTheFirstFinishAndKeepsEveryOne() {
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    QSignalSpy changed(&history, &StartDirectoryHistory::Changed);
    QVERIFY(!QFile::exists(dir_->filePath("history.sqlite")));
    history.Store(Challenge("taro", 100));
    QVERIFY(QFile::exists(dir_->filePath("history.sqlite")));
    history.Store(Challenge("taro", 200));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(StoredCount(history, "taro"), std::size_t{2});
    QVERIFY(messages.shown.empty());
  }

  void aDamagedDatabaseIsSetAsideWithOneMessage() {
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the history opens it.
    std::ofstream(DatabasePath(), std::ios::binary) << std::string(5000, '\x5a');
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    history.Store(Challenge("taro", 100));
    history.Store(Challenge("taro", 200));
    // Both are there, so the challenge whose store met the damage went into the new database too.
    QCOMPARE(StoredCount(history, "taro"), std::size_t{2});
    QCOMPARE(messages.shown.size(), std::size_t{1});
    // The suffix is not known beforehand, so it is read from the directory. The pattern needs a
    // dot after "sqlite", which leaves out the new history.sqlite.
    const QStringList aside = QDir(dir_->path()).entryList({"history.sqlite.*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(QFileInfo(dir_->filePath(aside[0])).size(), 5000);
    QCOMPARE(messages.shown[0].text, "history.sqlite" + Sjis(" が読めないので、") +
                                         aside[0].toStdString() +
                                         Sjis(" に名前を変えて残し、新しい履歴を始めました。"));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(messages.shown[0].buttons, MessageButtons::Ok);
  }

  void aStoreThatCannotBeOpenedSaysSoOnStandardErrorOnly() {
    testing::FakeMessages messages;
    // SQLite creates a missing file but not a missing directory, so opening fails while "gone"
    // does not exist.
    const std::string path = dir_->filePath("gone/history.sqlite").toStdString();
    StartDirectoryHistory history([&path] { return path; }, messages);
    QSignalSpy changed(&history, &StartDirectoryHistory::Changed);
    const QByteArray said = StandardErrorOf(dir_->filePath("stderr.txt"), [&history] {
      history.Store(Challenge("taro", 100));
      history.DeleteUser("taro");
    });
    // Two reports, one for Store and one for DeleteUser: each tries the opening anew.
    QCOMPARE(said.count("tamoro: history not opened: " + QByteArray(path.c_str())), 2);
    QVERIFY(messages.shown.empty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(history.Opened(), nullptr);
    // Once the directory is there, the next use opens it.
    QVERIFY(QDir(dir_->path()).mkdir("gone"));
    history.Store(Challenge("taro", 200));
    // Only the challenge at 200 is counted; the one at 100, refused earlier, is not stored
    // afterwards.
    QCOMPARE(StoredCount(history, "taro"), std::size_t{1});
  }

  void deletingAUserForgetsOnlyThem() {
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    // The names share their first four characters, so a deletion that compared only those would
    // remove both and fail the last check.
    history.Store(Challenge("abcdX", 100));
    history.Store(Challenge("abcdY", 200));
    // Created after the two stores, the spy counts the deletion's signal alone.
    QSignalSpy changed(&history, &StartDirectoryHistory::Changed);
    history.DeleteUser("abcdX");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(StoredCount(history, "abcdX"), std::size_t{0});
    QCOMPARE(StoredCount(history, "abcdY"), std::size_t{1});
  }

 private:
  std::string DatabasePath() const { return dir_->filePath("history.sqlite").toStdString(); }
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::ChallengeHistoryTest)
#include "challenge_history_test.moc"
