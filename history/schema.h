// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history database's schema. PRAGMA user_version holds the number of
// migrations applied; each later version of the program appends one and
// never changes an earlier one, so that a database of any earlier version
// opens in every later one.
#pragma once

#include <cstdint>

#include "history/sqlite_statement.h"

namespace tamoro {

// The schema version this program writes.
int LatestSchemaVersion();

// PRAGMA application_id of every history this program makes or upgrades
// ("Tamo"); histories of earlier versions have none (0).
inline constexpr std::int64_t kHistoryApplicationId = 0x54616d6f;

// The key_totals table sums each user's figures over periods of
// 2^kPeriodShift seconds: period = finished_utc >> kPeriodShift.
inline constexpr int kPeriodShift = 21;

// The database's schema version (0 for a new, empty database).
int SchemaVersion(Database& db);

// What an existing database is, judged before anything is written into it.
enum class SchemaKind {
  Empty,    // no tables: a new history is made in it
  History,  // a history of this or an earlier version, with its tables and columns
  Newer,    // a history of a later version of the program
  Foreign,  // another program's database, or one whose tables were changed
};
SchemaKind KindOf(Database& db);

// Applies the migrations after the database's version, each in its own
// transaction that also sets the application id.
void MigrateSchema(Database& db);

}  // namespace tamoro
