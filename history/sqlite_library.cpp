// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/sqlite_library.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "history/history_store.h"

namespace tamoro {
namespace {

constexpr char kLibraryName[] = "libsqlite3.so.0";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<SqliteLibrary> LoadSqlite() {
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  SqliteLibrary f{};
  const bool found =
      Find(library, "sqlite3_open_v2", f.open_v2) && Find(library, "sqlite3_close", f.close) &&
      Find(library, "sqlite3_errmsg", f.errmsg) && Find(library, "sqlite3_errstr", f.errstr) &&
      Find(library, "sqlite3_errcode", f.errcode) &&
      Find(library, "sqlite3_db_filename", f.db_filename) &&
      Find(library, "sqlite3_busy_timeout", f.busy_timeout) &&
      Find(library, "sqlite3_exec", f.exec) &&
      Find(library, "sqlite3_last_insert_rowid", f.last_insert_rowid) &&
      Find(library, "sqlite3_prepare_v3", f.prepare_v3) &&
      Find(library, "sqlite3_finalize", f.finalize) &&
      Find(library, "sqlite3_bind_int64", f.bind_int64) &&
      Find(library, "sqlite3_bind_blob64", f.bind_blob64) &&
      Find(library, "sqlite3_bind_text", f.bind_text) && Find(library, "sqlite3_step", f.step) &&
      Find(library, "sqlite3_column_int64", f.column_int64) &&
      Find(library, "sqlite3_column_blob", f.column_blob) &&
      Find(library, "sqlite3_column_bytes", f.column_bytes) &&
      Find(library, "sqlite3_reset", f.reset) &&
      Find(library, "sqlite3_clear_bindings", f.clear_bindings);
  if (!found) return std::nullopt;
  return f;
}

}  // namespace

const SqliteLibrary& Sqlite() {
  static const std::optional<SqliteLibrary> library = LoadSqlite();
  if (!library) throw HistoryError(std::string(kLibraryName) + " cannot be loaded");
  return *library;
}

}  // namespace tamoro
