// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/schema.h"

#include <array>
#include <string>

#include "history/challenge_days.h"
#include "history/history_store.h"

namespace tamoro {
namespace {

// Migration n (counted from 1) brings a database of version n - 1 to version n:
// its statements, then what it fills in from the rows already stored.
// User and file names are stored as the bytes they are (BLOB); a course by
// the name the profile stores it by, "" for none; ticks and counts are integers.
struct Migration {
  const char* sql;
  void (*fill)(Database& db) = nullptr;
};

// The columns of challenge_days and challenge_weeks after their first day:
// the course, the count, the first and last finish and the measures.
#define TAMORO_ADDED_UP_COLUMNS                                                                \
  "  course TEXT NOT NULL,\n"                                                                  \
  "  course_file BLOB NOT NULL,\n"                                                             \
  "  count INTEGER NOT NULL,\n"                                                                \
  "  first_utc INTEGER NOT NULL,\n"                                                            \
  "  last_utc INTEGER NOT NULL,\n"                                                             \
  "  seconds_low REAL NOT NULL, seconds_high REAL NOT NULL, seconds_first REAL NOT NULL,\n"    \
  "  seconds_last REAL NOT NULL, seconds_rolling REAL NOT NULL,\n"                             \
  "  speed_low REAL NOT NULL, speed_high REAL NOT NULL, speed_first REAL NOT NULL,\n"          \
  "  speed_last REAL NOT NULL, speed_rolling REAL NOT NULL,\n"                                 \
  "  accuracy_low REAL NOT NULL, accuracy_high REAL NOT NULL, accuracy_first REAL NOT NULL,\n" \
  "  accuracy_last REAL NOT NULL, accuracy_rolling REAL NOT NULL,\n"

constexpr std::array kMigrations = {
    Migration{R"sql(
CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  name BLOB NOT NULL UNIQUE
);
CREATE TABLE challenges (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  finished_utc INTEGER NOT NULL,
  utc_offset INTEGER NOT NULL,
  course TEXT NOT NULL,
  course_file BLOB NOT NULL,
  target_count INTEGER NOT NULL,
  random_order INTEGER NOT NULL,
  ticks INTEGER NOT NULL,
  wrong_keys INTEGER NOT NULL,
  hits INTEGER NOT NULL
);
CREATE INDEX challenges_by_user_and_time ON challenges (user_id, finished_utc);
CREATE TABLE challenge_keys (
  challenge_id INTEGER NOT NULL REFERENCES challenges (id) ON DELETE CASCADE,
  code INTEGER NOT NULL,
  hits INTEGER NOT NULL,
  misses INTEGER NOT NULL,
  hit_ticks INTEGER NOT NULL,
  PRIMARY KEY (challenge_id, code)
) WITHOUT ROWID;
)sql"},
    // Per-character totals of each user per period of 2^21 seconds (about
    // 24 days), so that the totals of a long range add up a few rows per
    // period instead of every challenge's; the challenges at the ends of a
    // range that fill only part of a period are added from their own rows.
    Migration{R"sql(
CREATE TABLE key_totals (
  user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  period INTEGER NOT NULL,
  code INTEGER NOT NULL,
  hits INTEGER NOT NULL,
  misses INTEGER NOT NULL,
  hit_ticks INTEGER NOT NULL,
  PRIMARY KEY (user_id, period, code)
) WITHOUT ROWID;
INSERT INTO key_totals
  SELECT c.user_id, c.finished_utc >> 21, k.code, sum(k.hits), sum(k.misses), sum(k.hit_ticks)
  FROM challenges c JOIN challenge_keys k ON k.challenge_id = c.id
  GROUP BY 1, 2, 3;
)sql"},
    // Each user's lesson choice: the path by its name and the target time per
    // key in tenths of a second.
    Migration{R"sql(
CREATE TABLE lesson_choices (
  user_id INTEGER PRIMARY KEY REFERENCES users (id) ON DELETE CASCADE,
  path TEXT NOT NULL,
  target_tenths INTEGER NOT NULL
);
)sql"},
    // Each user's challenges per local day, course and practice file, added
    // up (history/challenge_days.h), and the index that finds a course's
    // latest challenges for their rolling average. The measures are REAL:
    // the spread (lowest, highest, first, last) of the time in seconds, the
    // characters per minute and the accuracy in percent, and the rolling
    // average at the day's last challenge.
    Migration{R"sql(
CREATE INDEX challenges_by_course ON challenges (user_id, course, course_file, finished_utc);
CREATE TABLE challenge_days (
  user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  day INTEGER NOT NULL,
)sql" TAMORO_ADDED_UP_COLUMNS R"sql(  PRIMARY KEY (user_id, day, course, course_file)
) WITHOUT ROWID;
)sql",
              FillDays},
    // When each user's lessons first expected each character: the steps of
    // the lessons, a key learnt, which the progress charts mark.
    Migration{R"sql(
CREATE TABLE lesson_firsts (
  user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  code INTEGER NOT NULL,
  first_utc INTEGER NOT NULL,
  PRIMARY KEY (user_id, code)
) WITHOUT ROWID;
INSERT INTO lesson_firsts
  SELECT c.user_id, k.code, min(c.finished_utc)
  FROM challenges c JOIN challenge_keys k ON k.challenge_id = c.id
  WHERE c.course = 'lesson'
  GROUP BY 1, 2;
)sql"},
    // The same per week of local days from Monday, keyed by the Monday
    // (days since 1970-01-01), so that a chart of many years reads a few
    // hundred rows; filled here, after the days of version 4.
    Migration{R"sql(
CREATE TABLE challenge_weeks (
  user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  week INTEGER NOT NULL,
)sql" TAMORO_ADDED_UP_COLUMNS R"sql(  PRIMARY KEY (user_id, week, course, course_file)
) WITHOUT ROWID;
)sql",
              FillWeeks},
};

// Every table but SQLite's own, in name order, with its columns in order:
// "challenge_keys(challenge_id INTEGER,...);challenges(...)".
constexpr char kTablesAndColumns[] = R"sql(
SELECT coalesce(group_concat(t.name || '(' || (
  SELECT group_concat(c.name || ' ' || c.type, ',') FROM pragma_table_info(t.name) c) || ')', ';'),
  '')
FROM (SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\_%' ESCAPE '\'
      ORDER BY name) t
)sql";

std::string TablesAndColumns(Database& db) {
  Statement& tables = db.Prepared(kTablesAndColumns);
  std::string answer = tables.Step() ? tables.Bytes(0) : "";
  tables.Reset();
  return answer;
}

// The tables and columns the migrations up to `version` make.
std::string TablesAndColumnsOfVersion(int version) {
  Database made(":memory:", Database::Access::ReadWrite);
  for (int applied = 1; applied <= version; ++applied) made.Execute(kMigrations[applied - 1].sql);
  return TablesAndColumns(made);
}

}  // namespace

int LatestSchemaVersion() { return static_cast<int>(kMigrations.size()); }

int SchemaVersion(Database& db) {
  return static_cast<int>(db.SingleInteger("PRAGMA user_version", 0));
}

// The application id alone is not trusted: a history of an earlier version
// has none, and a database of ours whose tables were changed by hand could
// not be written. Versions above ours are another program's unless they
// carry our id, since every version that writes one sets it.
SchemaKind KindOf(Database& db) {
  const std::int64_t applicationId = db.SingleInteger("PRAGMA application_id", 0);
  if (applicationId != 0 && applicationId != kHistoryApplicationId) return SchemaKind::Foreign;
  const std::string tables = TablesAndColumns(db);
  const int version = SchemaVersion(db);
  if (version > LatestSchemaVersion()) {
    return applicationId == kHistoryApplicationId ? SchemaKind::Newer : SchemaKind::Foreign;
  }
  if (tables.empty()) return version == 0 ? SchemaKind::Empty : SchemaKind::Foreign;
  if (version < 1 || tables != TablesAndColumnsOfVersion(version)) return SchemaKind::Foreign;
  return SchemaKind::History;
}

void MigrateSchema(Database& db) {
  for (int next = SchemaVersion(db) + 1; next <= LatestSchemaVersion(); ++next) {
    Transaction transaction(db);
    const Migration& migration = kMigrations[next - 1];
    db.Execute(migration.sql);
    if (migration.fill) migration.fill(db);
    db.Execute(("PRAGMA user_version = " + std::to_string(next)).c_str());
    db.Execute(("PRAGMA application_id = " + std::to_string(kHistoryApplicationId)).c_str());
    transaction.Commit();
  }
}

}  // namespace tamoro
