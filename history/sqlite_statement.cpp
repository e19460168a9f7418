// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/sqlite_statement.h"

#include "history/history_store.h"
#include "history/sqlite_library.h"

namespace tamoro {

// With a connection the reason is the text of its latest failure, so this must come before any
// other call on db; code serves only when there is no connection. A database without a file, such
// as one in memory, has an empty name and gets no prefix.
void ThrowSqliteError(sqlite3* db, int code) {
  const char* file = db != nullptr ? Sqlite().db_filename(db, "main") : nullptr;
  std::string text = file != nullptr && *file != '\0' ? std::string(file) + ": " : std::string();
  text += db != nullptr ? Sqlite().errmsg(db) : Sqlite().errstr(code);
  throw HistoryError(text);
}

// The connection reports extended codes, whose low byte is the primary one: SQLITE_BUSY_SNAPSHOT,
// 517, gives 5, SQLITE_BUSY.
int LastErrorCode(sqlite3* db) { return Sqlite().errcode(db) & 0xff; }

// The persistent flag tells SQLite that the statement will be kept for long. When preparing fails,
// SQLite leaves the statement null, so the throw leaves nothing to finalize.
Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
  const int code =
      Sqlite().prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (code != SQLITE_OK) ThrowSqliteError(db, code);
}

Statement::~Statement() { Sqlite().finalize(statement_); }

Statement& Statement::Bind(int index, std::int64_t value) {
  const int code = Sqlite().bind_int64(statement_, index, value);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
  return *this;
}

Statement& Statement::BindText(int index, const char* text) {
  const int code = Sqlite().bind_text(statement_, index, text, -1, SQLITE_STATIC);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
  return *this;
}

// SQLite copies the bytes during the call, so the view may end before the statement runs, unlike
// the text given to BindText.
Statement& Statement::BindBytes(int index, std::string_view bytes) {
  const int code =
      Sqlite().bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
  return *this;
}

// A statement that failed stays running until it is reset, and a running
// statement keeps every later transaction of the connection from being
// committed: it is reset at once, once the error is taken.
bool Statement::Step() {
  const int code = Sqlite().step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  try {
    ThrowSqliteError(db_, code);
  } catch (const HistoryError&) {
    Sqlite().reset(statement_);
    throw;
  }
}

void Statement::Run() {
  while (Step()) {
  }
}

std::int64_t Statement::Integer(int column) const {
  return Sqlite().column_int64(statement_, column);
}

std::string Statement::Bytes(int column) const {
  // The blob is asked for before its size, the order SQLite advises, as reading a value may
  // convert it. SQLite returns null for an empty blob as for NULL, so both read as an empty
  // string.
  const void* data = Sqlite().column_blob(statement_, column);
  const int size = Sqlite().column_bytes(statement_, column);
  return data != nullptr ? std::string(static_cast<const char*>(data), size) : std::string();
}

// A reset alone would keep the old parameters, among them pointers given to BindText whose text
// may be gone by the next run.
void Statement::Reset() {
  Sqlite().reset(statement_);
  Sqlite().clear_bindings(statement_);
}

Database::Database(const std::string& path, Access access) : path_(path) {
  const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int code = Sqlite().open_v2(path.c_str(), &db_, mode | SQLITE_OPEN_EXRESCODE, nullptr);
  if (code != SQLITE_OK) {
    // The throw keeps the destructor from running, so the handle, which SQLite usually gives even
    // for a failed open, is closed here. The reason is taken from the code and does not depend on
    // that handle.
    const std::string reason = path + ": " + Sqlite().errstr(code);
    Sqlite().close(db_);
    db_ = nullptr;
    throw HistoryError(reason);
  }
}

Database::~Database() {
  // The statements go first: SQLite refuses to close a connection that still has some, and the map
  // itself would be destroyed only after this body.
  statements_.clear();
  Sqlite().close(db_);
}

void Database::SetBusyTimeout(int milliseconds) { Sqlite().busy_timeout(db_, milliseconds); }

std::int64_t Database::LastInsertId() const { return Sqlite().last_insert_rowid(db_); }

void Database::Execute(const char* sql) {
  const int code = Sqlite().exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
}

// The map's key is a view of sql, not a copy, so the text must live as long as the Database, as a
// literal does. Asking again for the same text resets the one shared statement, which ends any
// reading of its rows still under way.
Statement& Database::Prepared(const char* sql) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    found = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
  }
  found->second->Reset();
  return *found->second;
}

Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // A destructor must not throw, so this goes past Execute and ignores the result.
  if (open_) Sqlite().exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  db_.Execute("COMMIT");
  // Reached only when COMMIT succeeded. After a failed one open_ is still true, and the destructor
  // rolls back.
  open_ = false;
}

}  // namespace tamoro
