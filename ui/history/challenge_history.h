// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of finished challenges in the start directory, as the program
// uses it: the database is opened and checked at its first use (the first
// finish, the first deletion of a user, or a window that shows it), never
// during the start. A damaged database is set aside with one message; a
// store that fails (a full disk, a read-only directory) says so on standard
// error and the challenge goes on exactly as without a history.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "engine/ports.h"
#include "history/history_store.h"

namespace tamoro {

class StartDirectoryHistory : public QObject, public ChallengeHistory {
  Q_OBJECT

 public:
  // `databasePath` names the database file when it is first needed;
  // `messages` tells the user that a damaged one was set aside.
  StartDirectoryHistory(std::function<std::string()> databasePath, MessageBoxes& messages);
  ~StartDirectoryHistory() override;

  void Store(const FinishedChallenge& challenge) override;
  void DeleteUser(const std::string& user) override;

  // The open database, opened now when it is not yet; nullptr when it cannot
  // be opened (the reason is on standard error). Opening is tried again at
  // the next use.
  HistoryStore* Opened();

 signals:
  // A challenge was stored or a user's challenges removed.
  void Changed();

 private:
  std::function<std::string()> databasePath_;
  MessageBoxes& messages_;
  std::unique_ptr<HistoryStore> store_;
};

}  // namespace tamoro
