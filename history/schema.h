// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history database's schema. PRAGMA user_version holds the number of
// migrations applied; each later version of the program appends one and
// never changes an earlier one, so that a database of any earlier version
// opens in every later one.
#pragma once

#include "history/sqlite_statement.h"

namespace tamoro {

// The schema version this program writes.
int LatestSchemaVersion();

// The key_totals table sums each user's figures over periods of
// 2^kPeriodShift seconds: period = finished_utc >> kPeriodShift.
inline constexpr int kPeriodShift = 21;

// The database's schema version (0 for a new, empty database).
int SchemaVersion(Database& db);

// Throws HistoryError for a database of a newer version than this program's.
void RefuseNewerSchema(Database& db);

// Applies the migrations after the database's version, each in its own
// transaction.
void MigrateSchema(Database& db);

}  // namespace tamoro
