// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The challenge_days and challenge_weeks tables, kept with the challenges:
// per user, local day (or week of local days from Monday), course and
// practice file, the challenges of that day or week added up (StoredDay),
// so that a chart of years reads a few thousand rows, or a few hundred,
// instead of every challenge. A challenge added after every other of its
// course updates its day and week alone; one finished earlier than another
// already stored (the clock put back) has the days and weeks of its course
// made again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/history_store.h"
#include "history/sqlite_statement.h"

namespace tamoro {

// Adds the stored challenge `challengeId` of `userId`, whose row is in
// place, to its day and its week.
void AddToDays(Database& db, std::int64_t userId, std::int64_t challengeId);

// Makes every user's days, or weeks, from the challenges, into an empty
// table; each alone, as each table comes with its own schema version.
void FillDays(Database& db);
void FillWeeks(Database& db);

// The user's days from `fromDay` on, by day and then by their first
// finish; a row outside the stored bounds (history/stored_bounds.h) is left
// out and counted in `skipped`.
std::vector<StoredDay> DaysOf(Database& db, const std::string& user, std::int64_t fromDay,
                              std::int64_t& skipped);
// The user's weeks, each as a StoredDay of its Monday, as DaysOf gives days.
std::vector<StoredDay> WeeksOf(Database& db, const std::string& user, std::int64_t& skipped);

// The user's latest `count` challenges of the course finished before
// `beforeUtc`, oldest first.
std::vector<ChallengeFigures> RecentFiguresOf(Database& db, const std::string& user,
                                              const std::string& course,
                                              const std::string& courseFile, int count,
                                              std::int64_t beforeUtc);

}  // namespace tamoro
