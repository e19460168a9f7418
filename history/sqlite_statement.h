// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thin owners of a SQLite connection and of its prepared statements. Every
// failure throws HistoryError naming the database file and SQLite's reason.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tamoro {

// A statement prepared once and run again and again: bind, step, reset.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, as SQLite's do.
  Statement& Bind(int index, std::int64_t value);
  Statement& BindReal(int index, double value);
  Statement& BindBytes(int index, std::string_view bytes);
  Statement& BindText(int index, const char* text);  // text that outlives the statement's run
  // True while a row is there to read; false at the end.
  bool Step();
  // Runs a statement that returns no row.
  void Run();
  std::int64_t Integer(int column) const;
  double Real(int column) const;
  std::string Bytes(int column) const;
  // Ready to run again, with its parameters cleared.
  void Reset();

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// The open database and the statements prepared on it, each prepared at its
// first use and kept until the connection closes.
class Database {
 public:
  enum class Access { ReadOnly, ReadWrite };
  // Opens the database file, for writing creating it when there is none;
  // throws HistoryError.
  Database(const std::string& path, Access access);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& Path() const { return path_; }
  sqlite3* Handle() const { return db_; }
  // How long a statement waits for a lock another connection holds.
  void SetBusyTimeout(int milliseconds);
  // The row id the last insertion gave.
  std::int64_t LastInsertId() const;
  // Runs one or more statements that return no rows.
  void Execute(const char* sql);
  // The prepared statement of sql, reset and ready to bind.
  Statement& Prepared(const char* sql);
  // The first column of the first row of a statement bound by `bind`, or
  // `otherwise` when there is no row; the statement is reset at once, so that
  // it holds no read open.
  template <typename Bind>
  std::int64_t SingleInteger(const char* sql, std::int64_t otherwise, Bind bind);
  std::int64_t SingleInteger(const char* sql, std::int64_t otherwise) {
    return SingleInteger(sql, otherwise, [](Statement&) {});
  }

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
  std::map<std::string_view, std::unique_ptr<Statement>> statements_;
};

template <typename Bind>
std::int64_t Database::SingleInteger(const char* sql, std::int64_t otherwise, Bind bind) {
  Statement& statement = Prepared(sql);
  bind(statement);
  const std::int64_t answer = statement.Step() ? statement.Integer(0) : otherwise;
  statement.Reset();
  return answer;
}

// One write transaction: begun at once (so that a busy database fails here,
// not half-way), rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

// The reason text of a failed call on db, with the file named: throws HistoryError.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int code);

// The primary result code of the last failure on db.
int LastErrorCode(sqlite3* db);

}  // namespace tamoro
