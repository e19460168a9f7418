// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the history: the file checked, a damaged one set aside, the
// connection configured and the schema brought up to date; or opened for
// reading only, unchecked.

#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "history/history_connection.h"
#include "history/history_store.h"
#include "history/schema.h"
#include "history/set_aside.h"

namespace tamoro {
namespace {

// A busy database (another program reading it) is waited for this long, so
// that a finish is never held up for more than a moment.
constexpr int kBusyTimeoutMs = 250;

// A file that is there but is no history database, or a damaged one.
class UnusableDatabase : public HistoryError {
 public:
  using HistoryError::HistoryError;
};

bool ReportsDamage(sqlite3* db) {
  const int code = LastErrorCode(db);
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Reads every page's structure (SQLite's quick check) before anything writes.
void CheckWhole(Database& db) {
  Statement& check = db.Prepared("PRAGMA quick_check");
  while (check.Step()) {
    if (check.Bytes(0) != "ok") throw UnusableDatabase(db.Path() + ": " + check.Bytes(0));
  }
}

// Write-ahead logging with synchronous NORMAL: a commit is written to the
// log before Add returns, so a killed program loses nothing stored, and the
// log is synced at every checkpoint, so a power loss leaves the database
// whole, without at most the challenges since the last checkpoint. The log
// is checkpointed every kCheckpointPages pages (a few dozen challenges)
// instead of SQLite's thousand, to keep that loss small.
constexpr int kCheckpointPages = 100;

void Configure(Database& db) {
  db.SetBusyTimeout(kBusyTimeoutMs);
  db.Execute("PRAGMA foreign_keys = ON");
  db.Execute("PRAGMA journal_mode = WAL");
  db.Execute("PRAGMA synchronous = NORMAL");
  db.Execute(("PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages)).c_str());
}

// Runs `use` on the database, telling damage from other failures.
template <typename Use>
void Classified(Database& db, Use use) {
  try {
    use();
  } catch (const UnusableDatabase&) {
    throw;
  } catch (const HistoryError& error) {
    if (ReportsDamage(db.Handle())) throw UnusableDatabase(error.what());
    throw;
  }
}

// Checks that the database is whole and is a history this program can use.
void CheckContent(Database& db) {
  CheckWhole(db);
  switch (KindOf(db)) {
    case SchemaKind::Foreign:
      throw UnusableDatabase(db.Path() + ": not a history database");
    case SchemaKind::Newer:
      throw HistoryError(db.Path() + ": made by a newer version of the program (schema " +
                         std::to_string(SchemaVersion(db)) + ")");
    case SchemaKind::Empty:
    case SchemaKind::History:
      break;
  }
}

// Checks an existing database through a connection that cannot write:
// closing a writing connection would fold or remove the write-ahead log,
// which must go aside with a damaged database as it is. False when the
// check cannot be made so: the log a killed program left must first be
// recovered, which only a writing connection does.
bool CheckedWithoutWriting(const std::string& path) {
  Database db(path, Database::Access::ReadOnly);
  db.SetBusyTimeout(kBusyTimeoutMs);
  try {
    Classified(db, [&db] { CheckContent(db); });
  } catch (const UnusableDatabase&) {
    throw;
  } catch (const HistoryError&) {
    if (LastErrorCode(db.Handle()) == SQLITE_READONLY) return false;
    throw;
  }
  return true;
}

std::unique_ptr<Database> OpenChecked(const std::string& path) {
  const bool checked = !std::filesystem::exists(path) || CheckedWithoutWriting(path);
  auto db = std::make_unique<Database>(path, Database::Access::ReadWrite);
  Classified(*db, [&db, checked] {
    if (!checked) CheckContent(*db);
    Configure(*db);
    MigrateSchema(*db);
  });
  return db;
}

}  // namespace

HistoryStore::Opened HistoryStore::Open(const std::string& path) {
  std::string aside;
  if (IsThereButNotRegular(path)) aside = SetAside(path, std::time(nullptr));
  std::unique_ptr<Database> db;
  try {
    db = OpenChecked(path);
  } catch (const UnusableDatabase&) {
    if (!aside.empty()) throw;
    aside = SetAside(path, std::time(nullptr));
    db = OpenChecked(path);
  }
  auto connection = std::make_unique<Connection>(std::move(db));
  return {std::unique_ptr<HistoryStore>(new HistoryStore(std::move(connection))), aside};
}

std::unique_ptr<HistoryStore> HistoryStore::OpenToReadUnchecked(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  try {
    std::unique_ptr<HistoryStore> store = OpenToRead(path);
    Database& db = *store->connection_->db;
    if (KindOf(db) != SchemaKind::History || SchemaVersion(db) != LatestSchemaVersion())
      return nullptr;
    return store;
  } catch (const HistoryError&) {
    return nullptr;
  }
}

}  // namespace tamoro
