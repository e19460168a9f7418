// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions of libsqlite3 the history uses. The library is loaded when
// a history is first opened, not at start: the window comes up without it,
// and a run that finishes no challenge never maps it.
#pragma once

#include <sqlite3.h>

namespace tamoro {

// Every function used, by its name after "sqlite3_".
#define TAMORO_SQLITE_FUNCTIONS(X) \
  X(open_v2)                       \
  X(close)                         \
  X(errmsg)                        \
  X(errstr)                        \
  X(errcode)                       \
  X(db_filename)                   \
  X(busy_timeout)                  \
  X(exec)                          \
  X(last_insert_rowid)             \
  X(prepare_v3)                    \
  X(finalize)                      \
  X(bind_int64)                    \
  X(bind_blob64)                   \
  X(bind_text)                     \
  X(step)                          \
  X(column_int64)                  \
  X(column_blob)                   \
  X(column_bytes)                  \
  X(reset)                         \
  X(clear_bindings)

struct SqliteLibrary {
#define TAMORO_SQLITE_POINTER(name) decltype(&::sqlite3_##name) name;
  TAMORO_SQLITE_FUNCTIONS(TAMORO_SQLITE_POINTER)
#undef TAMORO_SQLITE_POINTER
};

// The loaded library; throws HistoryError when it cannot be loaded. It
// stays loaded until the program ends.
const SqliteLibrary& Sqlite();

}  // namespace tamoro
