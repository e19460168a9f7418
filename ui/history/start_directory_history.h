// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of finished challenges in the start directory, as the program
// uses it: the database is opened and checked at its first use (the first
// finish, the first deletion of a user, or a window that shows it), never
// during the start. A window reads while the check runs, through a
// connection that cannot write; every change waits for the check's verdict.
// A damaged database is set aside with one message; a
// store that fails (a full disk, a read-only directory, a lock held by
// another program, a newer schema) says so on standard error,
// the first failure of the session in a message too, and practice goes on
// exactly as without a history, while the challenge is kept in memory and
// stored, in its order, before the next one and at close. Rows of values no
// challenge can have are skipped, told once.
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/ports.h"
#include "history/history_store.h"

namespace tamoro {

class StartDirectoryHistory : public QObject, public ChallengeHistory {
  Q_OBJECT

 public:
  // How the checked database is opened (HistoryStore::Open).
  using Opener = std::function<HistoryStore::Opened(const std::string& path)>;

  // `databasePath` names the database file when it is first needed;
  // `messages` tells the user that a damaged one was set aside, or that the
  // history cannot be used.
  StartDirectoryHistory(std::function<std::string()> databasePath, MessageBoxes& messages,
                        Opener open = &HistoryStore::Open);
  ~StartDirectoryHistory() override;

  // Opens the database on a thread of its own when it is not yet open, so
  // that the check of a large one (0.4 s at a million challenges) runs
  // while the user types instead of holding the finish. The thread first
  // opens an existing history for reading, unchecked, then checks it.
  void Expect() override;
  // True when reading would not wait: the database is open, or can be read
  // while its check runs, or Expect's thread is done. Otherwise begins
  // opening it as Expect does, and OpeningDone follows once it can be read.
  bool OpensAtOnce();
  // Stores the challenges kept from failed stores, then this one; what
  // cannot be stored now is kept, in order.
  void Store(const FinishedChallenge& challenge) override;
  // Forgets the user's challenges, those kept in memory too; true at once
  // when there is no database yet.
  bool DeleteUser(const std::string& user) override;
  // Stores the challenges kept from failed stores, as the window closes;
  // what still fails is told on standard error (and is lost once the
  // window is gone).
  void StorePending();

  // The open and checked database, opened now when it is not yet (or taken
  // from Expect's thread, waiting for the check's verdict); nullptr when it
  // cannot be opened (the reason is on standard error). Opening is tried
  // again at the next use.
  HistoryStore* Opened();
  // Reads through `use`: from the checked database, or while the check runs
  // from the unchecked one; a read that fails there is false and tells
  // nothing: the verdict is waited for, and Removed follows. False, with
  // the failure told on standard error as `failure` (and the first one in
  // a message), when the database cannot be opened or `use` fails.
  bool Use(const char* failure, const std::function<void(const HistoryStore&)>& use);
  // Changes the checked database through `use`, failing as Use does.
  bool Change(const char* failure, const std::function<void(HistoryStore&)>& use);
  // Frees what the open database keeps cached (nothing when it is not
  // open), and gives the freed memory back to the system.
  void ReleaseMemory();

 signals:
  // A challenge was stored, in the order they finished.
  void Stored(const tamoro::FinishedChallenge& challenge);
  // A user's challenges were removed; or what was read while the check ran
  // is to be read again: the database was set aside, or a read of it failed.
  void Removed();
  // Expect's thread made the database readable without waiting: at once
  // for an existing history of this version, else once it is opened.
  void OpeningDone();

 private:
  // Runs on Expect's thread: hands over an unchecked reading connection (or
  // none) before the check, and returns the checked database.
  HistoryStore::Opened OpenOnThread(const std::string& path,
                                    std::promise<std::unique_ptr<HistoryStore>> reading);
  void TellOpeningDone();
  // Opened(); the windows are told to read again when they read the
  // unchecked database and it is gone, or when `readAgain`.
  HistoryStore* TakeVerdict(bool readAgain);
  const HistoryStore* Readable();
  // Runs `use` on store; false, with the failure told, when it fails.
  bool Attempt(const char* failure, const HistoryStore& store, const std::function<void()>& use);
  // Tells the first rows skipped for values no challenge can have.
  void TellSkipped(const HistoryStore& store);
  void RemovedLater();
  bool StoreKept();
  void Fail(const char* what, const HistoryError& error);

  std::function<std::string()> databasePath_;
  MessageBoxes& messages_;
  Opener open_;
  std::string path_;  // the database's, once asked for
  std::unique_ptr<HistoryStore> store_;
  std::future<HistoryStore::Opened> opening_;  // valid while Expect's thread has not been met
  // Expect's unchecked reading connection: the future valid until it is
  // taken, the store (or none) until the check's verdict is taken.
  std::future<std::unique_ptr<HistoryStore>> reading_;
  std::unique_ptr<HistoryStore> reader_;
  bool toldReadable_ = false;  // OpeningDone told for the unchecked connection
  bool failureTold_ = false;
  bool skippedTold_ = false;
  std::deque<FinishedChallenge> pending_;  // not stored yet, oldest first
};

}  // namespace tamoro
