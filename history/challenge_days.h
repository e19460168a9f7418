// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The challenge_days table, kept with the challenges: per user, local day,
// course and practice file, the challenges of that day added up
// (StoredDay), so that a chart of years reads a few thousand rows instead
// of every challenge. A challenge added after every other of its course
// updates its day alone; one finished earlier than another already stored
// (the clock put back) has the days of its course made again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/history_store.h"
#include "history/sqlite_statement.h"

namespace tamoro {

// Adds the stored challenge `challengeId` of `userId`, whose row is in
// place, to its day.
void AddToDays(Database& db, std::int64_t userId, std::int64_t challengeId);

// Makes every user's days from the challenges, into an empty table.
void FillDays(Database& db);

// The user's days from `fromDay` on, by day and then by their first
// finish; a row outside the stored bounds (history/stored_bounds.h) is left
// out and counted in `skipped`.
std::vector<StoredDay> DaysOf(Database& db, const std::string& user, std::int64_t fromDay,
                              std::int64_t& skipped);

// The user's latest `count` challenges of the course finished before
// `beforeUtc`, oldest first.
std::vector<ChallengeFigures> RecentFiguresOf(Database& db, const std::string& user,
                                              const std::string& course,
                                              const std::string& courseFile, int count,
                                              std::int64_t beforeUtc);

}  // namespace tamoro
