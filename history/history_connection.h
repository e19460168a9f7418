// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a history store holds: its open database.
#pragma once

#include <cstdint>
#include <memory>

#include "history/history_store.h"
#include "history/sqlite_statement.h"

namespace tamoro {

struct HistoryStore::Connection {
  explicit Connection(std::unique_ptr<Database> opened) : db(std::move(opened)) {}
  std::unique_ptr<Database> db;
  std::int64_t skippedRows = 0;  // rows read outside the stored bounds
};

}  // namespace tamoro
