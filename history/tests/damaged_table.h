// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A history damaged in one table, as a failing disk leaves it: the schema
// still reads, a read of that table and SQLite's check fail.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace tamoro {

// Spoils the kind byte of the table's first page in the database at path,
// whose log must be folded into it (no connection open). False when the
// table is not found.
inline bool DamageTable(const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  std::int64_t page = 0;
  std::int64_t pageSize = 0;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const std::string sql =
        "SELECT rootpage, (SELECT page_size FROM pragma_page_size) "
        "FROM sqlite_schema WHERE type = 'table' AND name = '" +
        table + "'";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      page = sqlite3_column_int64(statement, 0);
      pageSize = sqlite3_column_int64(statement, 1);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  if (page < 2) return false;
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * pageSize);
  file.put('\x7f');
  return static_cast<bool>(file);
}

}  // namespace tamoro
