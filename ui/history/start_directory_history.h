// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of finished challenges in the start directory, as the program
// uses it: the database is opened and checked at its first use (the first
// finish, the first deletion of a user, or a window that shows it), never
// during the start. A damaged database is set aside with one message; a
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
  // `databasePath` names the database file when it is first needed;
  // `messages` tells the user that a damaged one was set aside, or that the
  // history cannot be used.
  StartDirectoryHistory(std::function<std::string()> databasePath, MessageBoxes& messages);
  ~StartDirectoryHistory() override;

  // Opens the database on a thread of its own when it is not yet open, so
  // that the check of a large one (0.26 s at a million challenges) runs
  // while the user types instead of holding the finish.
  void Expect() override;
  // True when Opened() would not wait: the database is open, or Expect's
  // thread is done. Otherwise begins opening it as Expect does, and
  // OpeningDone follows once it is open or has failed.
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

  // The open database, opened now when it is not yet (or taken from
  // Expect's thread, waiting for it); nullptr when it cannot be opened (the
  // reason is on standard error). Opening is tried again at the next use.
  HistoryStore* Opened();
  // Runs `use` on the open database; false, with the failure told on
  // standard error as `failure` (and the first one in a message), when it
  // cannot be opened or `use` fails.
  bool Use(const char* failure, const std::function<void(HistoryStore&)>& use);
  // Frees what the open database keeps cached (nothing when it is not
  // open), and gives the freed memory back to the system.
  void ReleaseMemory();

 signals:
  // A challenge was stored, in the order they finished.
  void Stored(const tamoro::FinishedChallenge& challenge);
  // A user's challenges were removed.
  void Removed();
  // Expect's thread is done: Opened() no longer waits.
  void OpeningDone();

 private:
  void TellOpeningDone();
  bool StoreKept();
  void Fail(const char* what, const HistoryError& error);

  std::function<std::string()> databasePath_;
  MessageBoxes& messages_;
  std::string path_;  // the database's, once asked for
  std::unique_ptr<HistoryStore> store_;
  std::future<HistoryStore::Opened> opening_;  // valid while Expect's thread has not been met
  bool failureTold_ = false;
  bool skippedTold_ = false;
  std::deque<FinishedChallenge> pending_;  // not stored yet, oldest first
};

}  // namespace tamoro
