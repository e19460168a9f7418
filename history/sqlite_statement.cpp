// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/sqlite_statement.h"

#include "history/history_store.h"

namespace tamoro {

// Owns a SQLite connection, its prepared statements and its write transactions, and turns checked
// failures into HistoryError through one function. A Database compiles each SQL text once and
// hands it out reset; the caller then binds, steps and reads columns. The error text comes from
// the connection, which remembers only its latest call, so it must be taken before anything else
// runs there.
void ThrowSqliteError(sqlite3* db, int code) {
  const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
  std::string text = file != nullptr && *file != '\0' ? std::string(file) + ": " : std::string();
  text += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw HistoryError(text);
}

// The connection reports extended codes, whose low byte is the primary one: SQLITE_BUSY_SNAPSHOT,
// 517, gives 5, SQLITE_BUSY.
int LastErrorCode(sqlite3* db) { return sqlite3_errcode(db) & 0xff; }

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (code != SQLITE_OK) ThrowSqliteError(db, code);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
  return *this;
}

Statement& Statement::BindReal(int index, double value) {
  const int code = sqlite3_bind_double(statement_, index, value);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
  return *this;
}

Statement& Statement::BindText(int index, const char* text) {
  const int code = sqlite3_bind_text(statement_, index, text, -1, SQLITE_STATIC);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
  return *this;
}

// SQLite copies the bytes here, so the caller's buffer may go before the statement runs, unlike
// the text given to BindText.
Statement& Statement::BindBytes(int index, std::string_view bytes) {
  const int code =
      sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
  return *this;
}

// A statement that failed stays running until it is reset, and a running
// statement keeps every later transaction of the connection from being
// committed: it is reset at once, once the error is taken.
bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  try {
    ThrowSqliteError(db_, code);
  } catch (const HistoryError&) {
    sqlite3_reset(statement_);
    throw;
  }
}

void Statement::Run() {
  while (Step()) {
  }
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

// The column's memory belongs to SQLite and lasts only until the next step or reset, hence the
// copy. NULL and an empty blob both come back as an empty string.
std::string Statement::Bytes(int column) const {
  const void* data = sqlite3_column_blob(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return data != nullptr ? std::string(static_cast<const char*>(data), size) : std::string();
}

void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

Database::Database(const std::string& path, Access access) : path_(path) {
  const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int code = sqlite3_open_v2(path.c_str(), &db_, mode | SQLITE_OPEN_EXRESCODE, nullptr);
  // SQLite usually hands back a handle even when opening fails, and the destructor does not run
  // after a throwing constructor, so it is closed here.
  if (code != SQLITE_OK) {
    const std::string reason = path + ": " + sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw HistoryError(reason);
  }
}

Database::~Database() {
  // Statements must be finalized first: sqlite3_close refuses a connection that still has some,
  // and the map itself is destroyed only after this body.
  statements_.clear();
  sqlite3_close(db_);
}

void Database::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

void Database::Execute(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) ThrowSqliteError(db_, code);
}

// The map's keys view the caller's text without copying it, so sql must outlive the Database, as a
// literal does. Asking again for the same text resets the one shared statement, ending any read
// still under way on it.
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
  // Calls SQLite directly and ignores the result, because Execute could throw out of a destructor.
  if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  db_.Execute("COMMIT");
  // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
  open_ = false;
}

}  // namespace tamoro
