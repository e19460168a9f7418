// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history/challenge_history.h"

#include <cstdio>

#include "base/cp932.h"

namespace tamoro {
namespace {

// Keeps finished challenges in a database that is opened at the first use and then held in store_.
// Store and DeleteUser both get it through Opened(), return without a signal when there is none,
// and emit Changed only after the write has gone through. A HistoryError is caught here and ends
// on standard error.
std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The message of a database set aside. The names are the program's own
// ASCII file names, so they stand in the code page 932 text as they are.
std::string SetAsideText(const std::string& path, const std::string& aside) {
  // A path without a slash is kept whole: rfind gives npos, and npos + 1 wraps to 0.
  return FileNameOf(path) + Sjis(" が読めないので、") + FileNameOf(aside) +
         Sjis(" に名前を変えて残し、新しい履歴を始めました。");
}

void Report(const char* what, const HistoryError& error) {
  std::fprintf(stderr, "tamoro: %s: %s\n", what, error.what());
}

}  // namespace

StartDirectoryHistory::StartDirectoryHistory(std::function<std::string()> databasePath,
                                             MessageBoxes& messages)
    : databasePath_(std::move(databasePath)), messages_(messages) {}

StartDirectoryHistory::~StartDirectoryHistory() = default;

HistoryStore* StartDirectoryHistory::Opened() {
  if (store_) return store_.get();
  const std::string path = databasePath_();
  try {
    HistoryStore::Opened opened = HistoryStore::Open(path);
    // Set before the message is shown, so a call made while the message stands finds the store
    // open.
    store_ = std::move(opened.store);
    if (!opened.setAsidePath.empty()) messages_.Show(SetAsideText(path, opened.setAsidePath));
  } catch (const HistoryError& error) {
    Report("history not opened", error);
  }
  // Still null after a failure, so the next call asks for the path and tries again.
  return store_.get();
}

void StartDirectoryHistory::Store(const FinishedChallenge& challenge) {
  HistoryStore* store = Opened();
  if (store == nullptr) return;
  try {
    store->Add(challenge);
  } catch (const HistoryError& error) {
    Report("challenge not stored", error);
    return;
  }
  emit Changed();
}

void StartDirectoryHistory::DeleteUser(const std::string& user) {
  HistoryStore* store = Opened();
  if (store == nullptr) return;
  try {
    store->DeleteUser(user);
  } catch (const HistoryError& error) {
    Report("history of the deleted user not removed", error);
    return;
  }
  emit Changed();
}

}  // namespace tamoro
