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
  // RTLD_NOW resolves the library's own symbols here, so that a library that cannot be used fails
  // now and not at a later call.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  SqliteLibrary f{};
  bool found = true;
// The first name not found stops the lookups after it. A partly filled table is never handed out.
#define TAMORO_SQLITE_FIND(name) found = found && Find(library, "sqlite3_" #name, f.name);
  TAMORO_SQLITE_FUNCTIONS(TAMORO_SQLITE_FIND)
#undef TAMORO_SQLITE_FIND
  if (!found) return std::nullopt;
  return f;
}

}  // namespace

const SqliteLibrary& Sqlite() {
  // Loaded once, at the first call. A failure is kept too: each later call throws again without
  // another attempt.
  static const std::optional<SqliteLibrary> library = LoadSqlite();
  if (!library) throw HistoryError(std::string(kLibraryName) + " cannot be loaded");
  return *library;
}

}  // namespace tamoro
