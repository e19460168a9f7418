// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history in the start directory: opened at its first use, a damaged
// database set aside with one message, a failing store reported on standard
// error and its first failure in a message, without stopping anything, and
// what it could not store kept and stored later in its order.
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "base/cp932.h"
#include "engine/tests/fake_ports.h"
#include "history/tests/damaged_table.h"
#include "ui/history/start_directory_history.h"
#include "ui/widgets/tests/standard_error.h"

namespace tamoro {

namespace {

FinishedChallenge Challenge(const std::string& user, std::int64_t second) {
  FinishedChallenge challenge;
  challenge.user = user;
  challenge.finishedUtc = second;
  challenge.targetCount = 20;
  challenge.keys = {{'a', {20, 1, 57}}};
  return challenge;
}

std::size_t StoredCount(StartDirectoryHistory& history, const std::string& user) {
  return history.Opened()->Challenges(user, TimeRange::Everything()).size();
}

// The finishing seconds of the user's stored challenges, in the order they
// were stored.
std::vector<std::int64_t> StoredInOrder(StartDirectoryHistory& history, const std::string& user) {
  std::vector<StoredChallenge> stored = history.Opened()->Challenges(user, TimeRange::Everything());
  std::sort(stored.begin(), stored.end(),
            [](const StoredChallenge& a, const StoredChallenge& b) { return a.id < b.id; });
  std::vector<std::int64_t> seconds;
  for (const StoredChallenge& challenge : stored) seconds.push_back(challenge.finishedUtc);
  return seconds;
}

// A way for the history's stores to fail for a while: Begin makes them
// fail, End lets them succeed again.
class StoreBlock {
 public:
  virtual ~StoreBlock() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

// The database's directory is not there yet: the history cannot be opened.
class MissingDirectory : public StoreBlock {
 public:
  explicit MissingDirectory(QString dir) : dir_(std::move(dir)) {}
  void Begin() override { QDir(dir_).removeRecursively(); }
  void End() override { QDir().mkpath(dir_); }

 private:
  QString dir_;
};

// Another connection holds the database's write lock longer than the
// history waits for it.
class HeldLock : public StoreBlock {
 public:
  explicit HeldLock(std::string path) : path_(std::move(path)) {}
  ~HeldLock() override { End(); }
  void Begin() override {
    QCOMPARE(sqlite3_open(path_.c_str(), &db_), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void End() override {
    if (db_ == nullptr) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
};

// An opening of the checked database held until Let, from any thread: what
// the history does meanwhile comes between its unchecked reads and the
// check's verdict.
class HeldCheck {
 public:
  StartDirectoryHistory::Opener Opener() const {
    return [let = let_](const std::string& path) {
      let.wait();
      return HistoryStore::Open(path);
    };
  }
  void Let() {
    std::call_once(once_, [this] { promise_.set_value(); });
  }

 private:
  std::promise<void> promise_;
  std::shared_future<void> let_ = promise_.get_future().share();
  std::once_flag once_;
};

// A history whose check is held until Let, or until its end.
struct HeldHistory {
  explicit HeldHistory(std::function<std::string()> path)
      : history(std::move(path), messages, check.Opener()) {}
  ~HeldHistory() { check.Let(); }
  testing::FakeMessages messages;
  HeldCheck check;
  StartDirectoryHistory history;
};

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using testing::StandardErrorOf;

}  // namespace

class ChallengeHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }

  void opensAtTheFirstFinishAndKeepsEveryOne() {
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    QSignalSpy told(&history, &StartDirectoryHistory::Stored);
    QVERIFY(!QFile::exists(dir_->filePath("history.sqlite")));
    history.Store(Challenge("taro", 100));
    QVERIFY(QFile::exists(dir_->filePath("history.sqlite")));
    history.Store(Challenge("taro", 200));
    QCOMPARE(told.count(), 2);
    QCOMPARE(StoredCount(history, "taro"), std::size_t{2});
    QVERIFY(messages.shown.empty());
  }

  void aDamagedDatabaseIsSetAsideWithOneMessage() {
    std::ofstream(DatabasePath(), std::ios::binary) << std::string(5000, '\x5a');
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    history.Store(Challenge("taro", 100));
    history.Store(Challenge("taro", 200));
    QCOMPARE(StoredCount(history, "taro"), std::size_t{2});
    QCOMPARE(messages.shown.size(), std::size_t{1});
    const QStringList aside = QDir(dir_->path()).entryList({"history.sqlite.*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(QFileInfo(dir_->filePath(aside[0])).size(), 5000);
    QCOMPARE(messages.shown[0].text, "history.sqlite" + Sjis(" が読めないので、") +
                                         aside[0].toStdString() +
                                         Sjis(" に名前を変えて残し、新しい履歴を始めました。"));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(messages.shown[0].buttons, MessageButtons::Ok);
  }

  // A challenge's start opens the database on a thread of its own; its
  // finish takes it from there, and says then what the opening found.
  void theStartOfAChallengeOpensTheDatabaseForItsFinish_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("whole") << false;
    QTest::newRow("damaged") << true;
  }
  void theStartOfAChallengeOpensTheDatabaseForItsFinish() {
    QFETCH(bool, damaged);
    if (damaged) std::ofstream(DatabasePath(), std::ios::binary) << std::string(5000, '\x5a');
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    history.Expect();
    history.Expect();  // a second start while the first opening runs
    QVERIFY(messages.shown.empty());
    history.Store(Challenge("taro", 100));
    QCOMPARE(messages.shown.size(), std::size_t(damaged ? 1 : 0));
    QCOMPARE(StoredCount(history, "taro"), std::size_t{1});
    history.Expect();  // open already: nothing more
    history.Store(Challenge("taro", 200));
    QCOMPARE(StoredCount(history, "taro"), std::size_t{2});
    QCOMPARE(messages.shown.size(), std::size_t(damaged ? 1 : 0));
  }

  // A window asks whether it can read at once: the first question begins
  // the opening, OpeningDone tells once it is done (the damaged file set
  // aside then), and from then on the answer is yes. Freeing the cache
  // keeps the database open and whole; before it is open it opens nothing.
  void aWindowIsToldWhenTheOpeningIsDone_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("whole") << false;
    QTest::newRow("damaged") << true;
  }
  void aWindowIsToldWhenTheOpeningIsDone() {
    QFETCH(bool, damaged);
    if (damaged) std::ofstream(DatabasePath(), std::ios::binary) << std::string(5000, '\x5a');
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    history.ReleaseMemory();
    QCOMPARE(QFile::exists(dir_->filePath("history.sqlite")), damaged);
    QSignalSpy done(&history, &StartDirectoryHistory::OpeningDone);
    QVERIFY(!history.OpensAtOnce());
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(history.OpensAtOnce());
    QVERIFY(messages.shown.empty());
    history.Store(Challenge("taro", 100));
    QCOMPARE(messages.shown.size(), std::size_t(damaged ? 1 : 0));
    history.ReleaseMemory();
    history.Store(Challenge("taro", 200));
    QCOMPARE(StoredCount(history, "taro"), std::size_t{2});
    QVERIFY(history.OpensAtOnce());
    QCOMPARE(done.count(), 1);
  }

  // A window reads while the check runs, and every change waits for its
  // verdict. A database found damaged meanwhile is set aside whole with its
  // one message (a read that failed on it tells nothing more), the window
  // is told to read again, and reads and stores go to the new history.
  void aWindowReadsWhileTheCheckRuns_data() {
    QTest::addColumn<QString>("damagedTable");
    QTest::addColumn<bool>("readable");
    QTest::newRow("whole") << QString() << true;
    QTest::newRow("damaged where the window does not read") << "key_totals" << true;
    QTest::newRow("damaged where the window reads") << "challenges" << false;
  }
  void aWindowReadsWhileTheCheckRuns() {
    QFETCH(QString, damagedTable);
    QFETCH(bool, readable);
    const bool damaged = !damagedTable.isEmpty();
    const QByteArray bytes = HistoryOfTwo(damagedTable);
    QVERIFY(!bytes.isEmpty());
    HeldHistory held([this] { return DatabasePath(); });
    auto& [messages, check, history] = held;
    QSignalSpy done(&history, &StartDirectoryHistory::OpeningDone);
    QSignalSpy removed(&history, &StartDirectoryHistory::Removed);
    QVERIFY(!history.OpensAtOnce());
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(history.OpensAtOnce());
    std::size_t read = 0;
    const bool used = history.Use("read", [&](const HistoryStore& store) {
      // The check goes on once the read is done, or has failed.
      const auto letThen = qScopeGuard([&check] { check.Let(); });
      read = store.Challenges("taro", TimeRange::Everything()).size();
    });
    QCOMPARE(used, readable);
    QCOMPARE(read, std::size_t(readable ? 2 : 0));
    QCOMPARE(StoredCount(history, "taro"), std::size_t(damaged ? 0 : 2));
    QCoreApplication::processEvents();
    QTRY_COMPARE(removed.count(), damaged ? 1 : 0);
    QCOMPARE(done.count(), 1);
    QCOMPARE(messages.shown.size(), std::size_t(damaged ? 1 : 0));
    if (damaged) ExpectSetAsideWhole(messages, bytes);
    history.Store(Challenge("taro", 300));
    QCOMPARE(StoredCount(history, "taro"), std::size_t(damaged ? 1 : 3));
  }

  // A challenge finished while the check runs waits for its verdict, and is
  // stored once: in the new history when the one read meanwhile was damaged.
  void aChallengeFinishedWhileTheCheckRunsIsStoredAfterIt_data() {
    QTest::addColumn<QString>("damagedTable");
    QTest::newRow("whole") << QString();
    QTest::newRow("damaged") << "key_totals";
  }
  void aChallengeFinishedWhileTheCheckRunsIsStoredAfterIt() {
    QFETCH(QString, damagedTable);
    const bool damaged = !damagedTable.isEmpty();
    const QByteArray bytes = HistoryOfTwo(damagedTable);
    QVERIFY(!bytes.isEmpty());
    HeldHistory held([this] { return DatabasePath(); });
    auto& [messages, check, history] = held;
    QSignalSpy stored(&history, &StartDirectoryHistory::Stored);
    history.Expect();
    QTRY_VERIFY(history.OpensAtOnce());
    std::thread letSoon([&check] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      check.Let();
    });
    history.Store(Challenge("taro", 300));
    letSoon.join();
    QCOMPARE(stored.count(), 1);
    QCOMPARE(messages.shown.size(), std::size_t(damaged ? 1 : 0));
    if (damaged) ExpectSetAsideWhole(messages, bytes);
    const std::vector<std::int64_t> kept =
        damaged ? std::vector<std::int64_t>{300} : std::vector<std::int64_t>{100, 200, 300};
    QCOMPARE(StoredInOrder(history, "taro"), kept);
  }

  void aStoreThatCannotBeOpenedSaysSoOnStandardErrorAndOnceInABox() {
    testing::FakeMessages messages;
    const std::string path = dir_->filePath("gone/history.sqlite").toStdString();
    StartDirectoryHistory history([&path] { return path; }, messages);
    QSignalSpy told(&history, &StartDirectoryHistory::Stored);
    const QByteArray said = StandardErrorOf(dir_->filePath("stderr.txt"), [&history] {
      history.Store(Challenge("taro", 100));
      QVERIFY(history.DeleteUser("taro"));
    });
    // The deletion opens nothing where no database is: there is nothing to delete.
    QCOMPARE(said.count("tamoro: history not opened: " + QByteArray(path.c_str())), 1);
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(told.count(), 0);
    QCOMPARE(history.Opened(), nullptr);
    // Once the directory is there, the next use opens it.
    QVERIFY(QDir(dir_->path()).mkdir("gone"));
    history.Store(Challenge("taro", 200));
    QCOMPARE(StoredCount(history, "taro"), std::size_t{1});
  }

  // Whatever keeps the history from being used, the first failure of the
  // session is shown in the program's style with the file and the reason;
  // the later ones go to standard error only, and practice is never held.
  void theFirstFailureIsToldInABoxNamingTheFileAndTheReason_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory missing") << "directory"
                                       << "unable to open database file";
    QTest::newRow("lock held by another connection") << "lock"
                                                     << "database is locked";
    QTest::newRow("newer schema") << "newer"
                                  << "made by a newer version of the program";
  }
  void theFirstFailureIsToldInABoxNamingTheFileAndTheReason() {
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    testing::FakeMessages messages;
    const QString dbDir = dir_->filePath("start");
    const std::string path = (dbDir + "/history.sqlite").toStdString();
    StartDirectoryHistory history([&path] { return path; }, messages);
    std::unique_ptr<StoreBlock> lock;
    if (cause != "directory") QDir().mkpath(dbDir);
    if (cause == "lock") {
      history.Store(Challenge("taro", 50));
      lock = std::make_unique<HeldLock>(path);
      lock->Begin();
    }
    if (cause == "newer") {
      sqlite3* db = nullptr;
      QCOMPARE(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      sqlite3_exec(db, "PRAGMA user_version = 99; PRAGMA application_id = 1415671151;", nullptr,
                   nullptr, nullptr);
      sqlite3_close(db);
    }
    StandardErrorOf(dir_->filePath("stderr.txt"), [&history] {
      history.Store(Challenge("taro", 100));
      history.Store(Challenge("taro", 200));
      history.DeleteUser("hana");
      history.StorePending();
    });
    QCOMPARE(messages.shown.size(), std::size_t{1});
    const std::string& text = messages.shown[0].text;
    QVERIFY(text.starts_with(Sjis("成績の履歴を使えません。")));
    QVERIFY2(text.find("\n" + path + "\n") != std::string::npos, text.c_str());
    QVERIFY2(text.find(reason.toStdString()) != std::string::npos, text.c_str());
    QCOMPARE(messages.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(messages.shown[0].buttons, MessageButtons::Ok);
  }

  // A row of values no challenge can have is skipped, told once however
  // often the history is read.
  void rowsOfImpossibleValuesAreSkippedAndToldOnce() {
    testing::FakeMessages messages;
    {
      StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
      history.Store(Challenge("taro", 100));
      history.Store(Challenge("taro", 200));
    }
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(DatabasePath().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE challenges SET finished_utc = -9223372036854775807 WHERE id = 2",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    std::size_t read = 0;
    for (int n = 0; n < 3; ++n) {
      history.Use("read", [&read](const HistoryStore& store) {
        read = store.Challenges("taro", TimeRange::Everything()).size();
      });
    }
    QCOMPARE(read, std::size_t{1});
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(messages.shown[0].text,
             "history.sqlite" +
                 Sjis(" に、ありえない値の記録がありました。その記録は使わずに続けます。"));
  }

  void deletingAUserForgetsOnlyThem() {
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    history.Store(Challenge("abcdX", 100));
    history.Store(Challenge("abcdY", 200));
    QSignalSpy removed(&history, &StartDirectoryHistory::Removed);
    history.DeleteUser("abcdX");
    QCOMPARE(removed.count(), 1);
    QCOMPARE(StoredCount(history, "abcdX"), std::size_t{0});
    QCOMPARE(StoredCount(history, "abcdY"), std::size_t{1});
  }

  // A store that fails keeps the challenge; the next finish stores it, and
  // every one kept since, in order, before its own; the one at close stores
  // what is still kept. Each failure is on standard error.
  void aChallengeNotStoredIsKeptAndStoredLater_data() {
    QTest::addColumn<QString>("block");
    QTest::newRow("directory missing") << "directory";
    QTest::newRow("lock held by another connection") << "lock";
  }
  void aChallengeNotStoredIsKeptAndStoredLater() {
    QFETCH(QString, block);
    testing::FakeMessages messages;
    const QString dbDir = dir_->filePath("start");
    const std::string path = (dbDir + "/history.sqlite").toStdString();
    StartDirectoryHistory history([&path] { return path; }, messages);
    std::unique_ptr<StoreBlock> blocked;
    if (block == "directory") {
      blocked = std::make_unique<MissingDirectory>(dbDir);
    } else {
      QDir().mkpath(dbDir);
      history.Store(Challenge("taro", 100));
      blocked = std::make_unique<HeldLock>(path);
    }
    QSignalSpy told(&history, &StartDirectoryHistory::Stored);
    blocked->Begin();
    const QByteArray said = StandardErrorOf(dir_->filePath("stderr.txt"), [&history] {
      history.Store(Challenge("taro", 200));
      history.Store(Challenge("taro", 300));
    });
    QVERIFY2(said.contains("tamoro: 1 finished challenge kept to store again\n"), said);
    QVERIFY2(said.contains("tamoro: 2 finished challenges kept to store again\n"), said);
    QCOMPARE(told.count(), 0);
    blocked->End();
    history.Store(Challenge("taro", 400));
    // Each stored one is told, in order.
    QCOMPARE(told.count(), 3);
    QCOMPARE(told.last().front().value<FinishedChallenge>().finishedUtc, 400);
    QCOMPARE(StoredInOrder(history, "taro").back(), 400);
    const std::vector<std::int64_t> stored = StoredInOrder(history, "taro");
    QCOMPARE(std::vector<std::int64_t>(stored.end() - 3, stored.end()),
             (std::vector<std::int64_t>{200, 300, 400}));

    blocked->Begin();
    StandardErrorOf(dir_->filePath("stderr.txt"),
                    [&history] { history.Store(Challenge("taro", 500)); });
    blocked->End();
    history.StorePending();
    QCOMPARE(StoredInOrder(history, "taro").back(), 500);
    QCOMPARE(messages.shown.size(), std::size_t{1});  // the first failure only
  }

  // At close a store that still fails is told on standard error; the
  // challenges kept for a user who is then deleted go with that user.
  void aDeletedUsersKeptChallengesGoWithThem() {
    testing::FakeMessages messages;
    StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
    history.Store(Challenge("hana", 50));
    HeldLock lock(DatabasePath());
    lock.Begin();
    const QByteArray said = StandardErrorOf(dir_->filePath("stderr.txt"), [&history] {
      history.Store(Challenge("taro", 100));
      history.Store(Challenge("hana", 200));
      history.Store(Challenge("taro", 300));
      // The kept ones go, the stored ones cannot now: the deletion says so.
      QVERIFY(!history.DeleteUser("taro"));
      history.StorePending();
    });
    QVERIFY2(said.contains("tamoro: 1 finished challenge not stored in the history\n"), said);
    lock.End();
    history.StorePending();
    QCOMPARE(StoredInOrder(history, "hana"), (std::vector<std::int64_t>{50, 200}));
    QCOMPARE(StoredInOrder(history, "taro"), std::vector<std::int64_t>{});
  }

 private:
  std::string DatabasePath() const { return dir_->filePath("history.sqlite").toStdString(); }

  // The bytes of a history of taro's challenges at 100 and 200, damaged in
  // the table unless none is named; empty when it cannot be made so.
  QByteArray HistoryOfTwo(const QString& damagedTable) {
    {
      testing::FakeMessages messages;
      StartDirectoryHistory history([this] { return DatabasePath(); }, messages);
      history.Store(Challenge("taro", 100));
      history.Store(Challenge("taro", 200));
    }
    if (!damagedTable.isEmpty() && !DamageTable(DatabasePath(), damagedTable.toStdString()))
      return {};
    return FileBytes(dir_->filePath("history.sqlite"));
  }

  // The one message says the database was set aside, and the file aside
  // holds every byte it had.
  void ExpectSetAsideWhole(const testing::FakeMessages& messages, const QByteArray& bytes) {
    const QStringList aside = QDir(dir_->path()).entryList({"history.sqlite.*"}, QDir::Files);
    QCOMPARE(aside.filter(QRegularExpression("[0-9]$")).size(), 1);
    const QString name = aside.filter(QRegularExpression("[0-9]$"))[0];
    QCOMPARE(messages.shown[0].text, "history.sqlite" + Sjis(" が読めないので、") +
                                         name.toStdString() +
                                         Sjis(" に名前を変えて残し、新しい履歴を始めました。"));
    QCOMPARE(FileBytes(dir_->filePath(name)), bytes);
  }
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::ChallengeHistoryTest)
#include "start_directory_history_test.moc"
