// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history/start_directory_history.h"

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "base/cp932.h"
#include "base/file_replacement.h"
#include "engine/store_failure_text.h"

namespace tamoro {
namespace {

// The message of a database set aside. The names are the program's own
// ASCII file names, so they stand in the code page 932 text as they are.
std::string SetAsideText(const std::string& path, const std::string& aside) {
  return FileNamePart(path) + Sjis(" が読めないので、") + FileNamePart(aside) +
         Sjis(" に名前を変えて残し、新しい履歴を始めました。");
}

// The message of a history that cannot be used: what it means for the
// practice, then the file and the reason (SQLite's or the program's own).
std::string FailureText(const std::string& path, const HistoryError& error) {
  const std::string what = error.what();
  const std::string prefix = path + ": ";
  const std::string reason = what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
  return StoreFailureText(
      Sjis("成績の履歴を使えません。練習はこのまま続けられますが、使えるようになるまでの成績は、"
           "終了までに書き込めなければ履歴に残りません。"),
      NotStored(path, 0, reason.c_str()));
}

// The message of rows skipped for values no challenge can have.
std::string SkippedRowsText(const std::string& path) {
  return FileNamePart(path) +
         Sjis(" に、ありえない値の記録がありました。その記録は使わずに続けます。");
}

void Report(const char* what, const HistoryError& error) {
  std::fprintf(stderr, "tamoro: %s: %s\n", what, error.what());
}

// Tells how many finished challenges are kept: "1 finished challenge …",
// "2 finished challenges …".
void ReportKept(std::size_t count, const char* what) {
  std::fprintf(stderr, "tamoro: %zu finished %s %s\n", count,
               count == 1 ? "challenge" : "challenges", what);
}

template <typename T>
bool Ready(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

StartDirectoryHistory::StartDirectoryHistory(std::function<std::string()> databasePath,
                                             MessageBoxes& messages, Opener open)
    : databasePath_(std::move(databasePath)), messages_(messages), open_(std::move(open)) {}

StartDirectoryHistory::~StartDirectoryHistory() = default;

void StartDirectoryHistory::Expect() {
  if (store_ || opening_.valid()) return;
  path_ = databasePath_();
  toldReadable_ = false;
  std::promise<std::unique_ptr<HistoryStore>> reading;
  reading_ = reading.get_future();
  opening_ = std::async(std::launch::async, &StartDirectoryHistory::OpenOnThread, this, path_,
                        std::move(reading));
}

HistoryStore::Opened StartDirectoryHistory::OpenOnThread(
    const std::string& path, std::promise<std::unique_ptr<HistoryStore>> reading) {
  // Told once the thread is done, opened or not. The destructor waits for
  // the thread, and a call still queued then is dropped with the object.
  struct TellDone {
    StartDirectoryHistory* history;
    ~TellDone() {
      QMetaObject::invokeMethod(
          history, [history = history] { history->TellOpeningDone(); }, Qt::QueuedConnection);
    }
  } tell{this};
  std::unique_ptr<HistoryStore> reader = HistoryStore::OpenToReadUnchecked(path);
  const bool readable = reader != nullptr;
  reading.set_value(std::move(reader));
  if (readable) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          toldReadable_ = true;
          emit OpeningDone();
        },
        Qt::QueuedConnection);
  }
  return open_(path);
}

// The call is queued as the thread's function returns, a moment before its
// result is in the future: waited for here. A window that read the
// unchecked database learns the verdict now; one told it could read is
// not told again.
void StartDirectoryHistory::TellOpeningDone() {
  if (opening_.valid()) opening_.wait();
  if (reader_) Opened();
  if (!toldReadable_) emit OpeningDone();
}

bool StartDirectoryHistory::OpensAtOnce() {
  if (store_) return true;
  if (!opening_.valid()) {
    Expect();
    return false;
  }
  if (Ready(opening_)) return true;
  if (reading_.valid() && Ready(reading_)) reader_ = reading_.get();
  return reader_ != nullptr;
}

HistoryStore* StartDirectoryHistory::Opened() { return TakeVerdict(false); }

HistoryStore* StartDirectoryHistory::TakeVerdict(bool readAgain) {
  if (store_) return store_.get();
  if (!opening_.valid()) path_ = databasePath_();
  const bool read = reader_ != nullptr;
  bool lost = false;
  try {
    // The thread's connection is used here only after the thread is done.
    HistoryStore::Opened opened = opening_.valid() ? opening_.get() : open_(path_);
    store_ = std::move(opened.store);
    lost = !opened.setAsidePath.empty();
    if (lost) messages_.Show(SetAsideText(path_, opened.setAsidePath));
  } catch (const HistoryError& error) {
    Fail("history not opened", error);
    lost = true;
  }
  reader_.reset();
  reading_ = {};
  // What the windows read unchecked is gone with the file set aside.
  if ((read && lost) || readAgain) RemovedLater();
  return store_.get();
}

// Reads go to the checked database, or while the check runs to the
// unchecked one, taken from Expect's thread.
const HistoryStore* StartDirectoryHistory::Readable() {
  if (!store_ && opening_.valid() && !Ready(opening_)) {
    if (reading_.valid()) reader_ = reading_.get();
    if (reader_) return reader_.get();
  }
  return Opened();
}

bool StartDirectoryHistory::Use(const char* failure,
                                const std::function<void(const HistoryStore&)>& use) {
  const HistoryStore* store = Readable();
  if (store == nullptr) return false;
  if (store != reader_.get()) return Attempt(failure, *store, [&] { use(*store); });
  try {
    use(*store);
  } catch (const HistoryError&) {
    // Unchecked, the database may be damaged: the check's verdict is waited
    // for, and the windows read again from what it gives.
    TakeVerdict(true);
    return false;
  }
  TellSkipped(*store);
  return true;
}

bool StartDirectoryHistory::Change(const char* failure,
                                   const std::function<void(HistoryStore&)>& use) {
  HistoryStore* store = Opened();
  return store != nullptr && Attempt(failure, *store, [&] { use(*store); });
}

bool StartDirectoryHistory::Attempt(const char* failure, const HistoryStore& store,
                                    const std::function<void()>& use) {
  bool used = true;
  try {
    use();
  } catch (const HistoryError& error) {
    Fail(failure, error);
    used = false;
  }
  TellSkipped(store);
  return used;
}

void StartDirectoryHistory::TellSkipped(const HistoryStore& store) {
  if (store.SkippedRows() == 0 || skippedTold_) return;
  skippedTold_ = true;
  std::fprintf(stderr, "tamoro: %s: rows outside the stored bounds skipped\n", path_.c_str());
  messages_.Show(SkippedRowsText(path_));
}

// Queued, so that a window reading now finishes before it reads again.
void StartDirectoryHistory::RemovedLater() {
  QMetaObject::invokeMethod(
      this, [this] { emit Removed(); }, Qt::QueuedConnection);
}

void StartDirectoryHistory::ReleaseMemory() {
  if (store_) store_->ReleaseCache();
  if (reader_) reader_->ReleaseCache();
  malloc_trim(0);
}

// Every failure goes to standard error; the first of the session is also
// shown, so that a user who never sees standard error learns that the
// challenges are not being kept.
void StartDirectoryHistory::Fail(const char* what, const HistoryError& error) {
  Report(what, error);
  if (failureTold_) return;
  failureTold_ = true;
  messages_.Show(FailureText(path_, error));
}

void StartDirectoryHistory::Store(const FinishedChallenge& challenge) {
  pending_.push_back(challenge);
  if (!StoreKept()) {
    ReportKept(pending_.size(), "kept to store again");
  }
}

void StartDirectoryHistory::StorePending() {
  if (!StoreKept()) {
    ReportKept(pending_.size(), "not stored in the history");
  }
}

// Stores the kept challenges oldest first, up to the first that fails;
// false when one is still kept. Nothing is opened when none is kept.
bool StartDirectoryHistory::StoreKept() {
  if (pending_.empty()) return true;
  while (!pending_.empty() && Change("challenge not stored", [this](HistoryStore& opened) {
    opened.Add(pending_.front());
  })) {
    const FinishedChallenge stored = std::move(pending_.front());
    pending_.pop_front();
    emit Stored(stored);
  }
  return pending_.empty();
}

bool StartDirectoryHistory::DeleteUser(const std::string& user) {
  std::erase_if(pending_,
                [&user](const FinishedChallenge& challenge) { return challenge.user == user; });
  if (!store_ && !opening_.valid() && !std::filesystem::exists(databasePath_())) return true;
  if (!Change("history of the user not removed",
              [&user](HistoryStore& store) { store.DeleteUser(user); })) {
    return false;
  }
  emit Removed();
  return true;
}

}  // namespace tamoro
