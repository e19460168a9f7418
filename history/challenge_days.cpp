// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/challenge_days.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "history/stored_bounds.h"
#include "history/stored_course.h"

namespace tamoro {
namespace {

// The spread columns, measure by measure, in the order of MeasureSpread's fields.
std::string SpreadColumns() {
  std::string columns;
  for (const char* measure : {"seconds", "speed", "accuracy"})
    for (const char* field : {"low", "high", "first", "last", "rolling"})
      columns += std::string(columns.empty() ? "" : ", ") + measure + "_" + field;
  return columns;
}

// A table of the challenges added up per local day (challenge_days), or
// per week of local days from Monday (challenge_weeks), a row keyed by its
// first day.
struct Grain {
  const char* table;
  const char* key;    // the column of the first day
  std::int64_t days;  // that a row spans
  std::int64_t (*of)(std::int64_t day);
};

std::int64_t SameDay(std::int64_t day) { return day; }

constexpr Grain kDayGrain{"challenge_days", "day", 1, SameDay};
constexpr Grain kWeekGrain{"challenge_weeks", "week", 7, WeekOfDay};
constexpr std::array<const Grain*, 2> kGrains{&kDayGrain, &kWeekGrain};

// The statements on a grain's table, made once each.
struct GrainSql {
  std::string row;     // of one user, first day, course and file
  std::string write;   // a row, in place of the one before
  std::string ofUser;  // a user's rows from a first day on
  std::string remove;  // a user's rows of a course and file
};

GrainSql MakeGrainSql(const Grain& grain) {
  const std::string table = grain.table;
  const std::string key = grain.key;
  return {
      "SELECT count, first_utc, last_utc, " + SpreadColumns() + " FROM " + table +
          " WHERE user_id = ?1 AND " + key + " = ?2 AND course = ?3 AND course_file = ?4",
      "INSERT OR REPLACE INTO " + table + " (user_id, " + key +
          ", course, course_file, count, first_utc, last_utc, " + SpreadColumns() +
          ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, "
          "?18, ?19, ?20, ?21, ?22)",
      // In the order of the table's key, so that SQLite need not sort the
      // rows: sorting them cost a third of the read at 100,000 challenges.
      "SELECT " + key + ", course, course_file, count, first_utc, last_utc, " + SpreadColumns() +
          " FROM " + table + " WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND " + key +
          " >= ?2 ORDER BY " + key,
      "DELETE FROM " + table + " WHERE user_id = ?1 AND course = ?2 AND course_file = ?3",
  };
}

const GrainSql& SqlOf(const Grain& grain) {
  static const std::array<GrainSql, 2> sql{MakeGrainSql(kDayGrain), MakeGrainSql(kWeekGrain)};
  return sql[&grain == &kDayGrain ? 0 : 1];
}

constexpr char kChallengeRow[] =
    "SELECT course, course_file, finished_utc, utc_offset FROM challenges WHERE id = ?1";
constexpr char kLaterOfCourse[] =
    "SELECT 1 FROM challenges WHERE user_id = ?1 AND course = ?2 AND course_file = ?3 "
    "AND (finished_utc > ?4 OR (finished_utc = ?4 AND id > ?5)) LIMIT 1";
constexpr char kRecentOfCourse[] =
    "SELECT finished_utc, utc_offset, target_count, ticks, hits, wrong_keys FROM challenges "
    "WHERE user_id = ?1 AND course = ?2 AND course_file = ?3 AND finished_utc < ?5 "
    "ORDER BY finished_utc DESC, id DESC LIMIT ?4";
constexpr char kUserId[] = "SELECT id FROM users WHERE name = ?1";
// Both in the order of the index challenges_by_course, so that no sort is needed.
constexpr char kAllChallenges[] =
    "SELECT user_id, course, course_file, finished_utc, utc_offset, target_count, ticks, hits, "
    "wrong_keys FROM challenges ORDER BY user_id, course, course_file, finished_utc, id";
constexpr char kCourseChallenges[] =
    "SELECT user_id, course, course_file, finished_utc, utc_offset, target_count, ticks, hits, "
    "wrong_keys FROM challenges WHERE user_id = ?1 AND course = ?2 AND course_file = ?3 "
    "ORDER BY finished_utc, id";

struct CourseKey {
  std::int64_t userId = 0;
  std::string course;  // the stored name
  std::string courseFile;

  friend bool operator==(const CourseKey&, const CourseKey&) = default;
};

// Whether the row's time, offset and figures from column `first` on
// (time, offset, count, ticks, hits, wrong keys) lie within their bounds;
// the store skips a row that does not.
bool RowWithinBounds(const Statement& row, int first) {
  return WithinBounds({row.Integer(first), row.Integer(first + 1), row.Integer(first + 2),
                       row.Integer(first + 3), row.Integer(first + 5), row.Integer(first + 4)});
}

ChallengeFigures FiguresAt(const Statement& row, int first) {
  return {static_cast<std::int32_t>(row.Integer(first)),
          static_cast<std::uint32_t>(row.Integer(first + 1)),
          static_cast<std::uint32_t>(row.Integer(first + 2)),
          static_cast<std::uint32_t>(std::max<std::int64_t>(row.Integer(first + 3), 0))};
}

MeasureSpreads SpreadsAt(const Statement& row, int first) {
  MeasureSpreads spreads;
  for (MeasureSpread& spread : spreads) {
    spread = {row.Real(first), row.Real(first + 1), row.Real(first + 2), row.Real(first + 3),
              row.Real(first + 4)};
    first += 5;
  }
  return spreads;
}

// The day of one challenge, or the day it is added to.
struct DayTotals {
  std::uint32_t count = 0;
  std::int64_t firstUtc = 0;
  std::int64_t lastUtc = 0;
  MeasureSpreads measures;

  void Add(std::int64_t finishedUtc, const MeasureSpreads& one) {
    if (count == 0) {
      *this = {1, finishedUtc, finishedUtc, one};
      return;
    }
    ++count;
    lastUtc = finishedUtc;
    for (std::size_t m = 0; m < kMeasureCount; ++m) measures[m] = Joined(measures[m], one[m]);
  }
};

// Each measure's rolling average over one course's challenges in order.
class CourseRolling {
 public:
  MeasureSpreads Add(const ChallengeFigures& figures) {
    MeasureSpreads one;
    for (std::size_t m = 0; m < kMeasureCount; ++m) {
      const double value = MeasureOf(figures, kMeasures[m]);
      one[m] = SpreadOf(value, means_[m].Add(value));
    }
    return one;
  }

 private:
  std::array<RollingMean, kMeasureCount> means_;
};

void WriteDay(Database& db, const Grain& grain, const CourseKey& key, std::int64_t day,
              const DayTotals& totals) {
  Statement& write = db.Prepared(SqlOf(grain).write.c_str());
  write.Bind(1, key.userId)
      .Bind(2, day)
      .BindText(3, key.course.c_str())
      .BindBytes(4, key.courseFile)
      .Bind(5, totals.count)
      .Bind(6, totals.firstUtc)
      .Bind(7, totals.lastUtc);
  int index = 8;
  for (const MeasureSpread& spread : totals.measures)
    for (double value : {spread.low, spread.high, spread.first, spread.last, spread.rolling})
      write.BindReal(index++, value);
  write.Run();
}

Statement& OfCourse(Statement& statement, const CourseKey& key) {
  return statement.Bind(1, key.userId).BindText(2, key.course.c_str()).BindBytes(3, key.courseFile);
}

// The days (or weeks) of the challenges `rows` gives (user, course, file,
// time, offset, figures), one course after another, each in time order;
// each course's rows are written once its last challenge is read.
void WriteDaysOf(Database& db, const Grain& grain, Statement& rows) {
  CourseKey key;
  CourseRolling rolling;
  std::map<std::int64_t, DayTotals> days;
  auto flush = [&] {
    for (const auto& [day, totals] : days) WriteDay(db, grain, key, day, totals);
    days.clear();
  };
  while (rows.Step()) {
    if (!RowWithinBounds(rows, 3)) continue;
    CourseKey rowKey{rows.Integer(0), rows.Bytes(1), rows.Bytes(2)};
    if (!(rowKey == key)) {
      flush();
      key = std::move(rowKey);
      rolling = {};
    }
    const std::int64_t finished = rows.Integer(3);
    const auto offset = static_cast<std::int32_t>(rows.Integer(4));
    days[grain.of(LocalDayOf(finished, offset))].Add(finished, rolling.Add(FiguresAt(rows, 5)));
  }
  flush();
}

std::vector<ChallengeFigures> Recent(
    Database& db, const CourseKey& key, int count,
    std::int64_t beforeUtc = std::numeric_limits<std::int64_t>::max()) {
  Statement& rows = OfCourse(db.Prepared(kRecentOfCourse), key).Bind(4, count).Bind(5, beforeUtc);
  std::vector<ChallengeFigures> recent;
  while (rows.Step())
    if (RowWithinBounds(rows, 0)) recent.push_back(FiguresAt(rows, 2));
  std::reverse(recent.begin(), recent.end());
  return recent;
}

void RemakeCourseDays(Database& db, const CourseKey& key) {
  for (const Grain* grain : kGrains) {
    OfCourse(db.Prepared(SqlOf(*grain).remove.c_str()), key).Run();
    Statement& rows = OfCourse(db.Prepared(kCourseChallenges), key);
    WriteDaysOf(db, *grain, rows);
  }
}

// Adds a challenge that finished on `day` after every other of its course
// to its row of `grain`.
void AddToRow(Database& db, const Grain& grain, const CourseKey& key, std::int64_t day,
              std::int64_t finished, const MeasureSpreads& one) {
  const std::int64_t first = grain.of(day);
  DayTotals totals;
  Statement& stored = db.Prepared(SqlOf(grain).row.c_str());
  stored.Bind(1, key.userId)
      .Bind(2, first)
      .BindText(3, key.course.c_str())
      .BindBytes(4, key.courseFile);
  if (stored.Step())
    totals = {static_cast<std::uint32_t>(stored.Integer(0)), stored.Integer(1), stored.Integer(2),
              SpreadsAt(stored, 3)};
  stored.Reset();
  totals.Add(finished, one);
  WriteDay(db, grain, key, first, totals);
}

// True when every measure of the spreads lies within the stored bounds.
bool SpreadsWithinBounds(const MeasureSpreads& spreads) {
  return std::all_of(spreads.begin(), spreads.end(), [](const MeasureSpread& s) {
    return MeasureWithinBounds(s.low) && MeasureWithinBounds(s.high) &&
           MeasureWithinBounds(s.first) && MeasureWithinBounds(s.last) &&
           MeasureWithinBounds(s.rolling);
  });
}

// The rows of one day come by course: put them in the order of their
// first finish, as the courses of a day were met.
void SortEachDayByFirstFinish(std::vector<StoredDay>& days) {
  for (auto first = days.begin(); first != days.end();) {
    const auto end = std::find_if(first, days.end(),
                                  [&](const StoredDay& day) { return day.day != first->day; });
    std::stable_sort(
        first, end, [](const StoredDay& a, const StoredDay& b) { return a.firstUtc < b.firstUtc; });
    first = end;
  }
}

// A row lies within the bounds when its first or its last day does.
bool RowDayWithinBounds(const Grain& grain, const StoredDayValues& values) {
  StoredDayValues last = values;
  last.day += grain.days - 1;
  return DayWithinBounds(values) || DayWithinBounds(last);
}

std::vector<StoredDay> RowsOf(Database& db, const Grain& grain, const std::string& user,
                              std::int64_t fromDay, std::int64_t& skipped) {
  Statement& rows = db.Prepared(SqlOf(grain).ofUser.c_str()).BindBytes(1, user).Bind(2, fromDay);
  std::vector<StoredDay> days;
  while (rows.Step()) {
    const MeasureSpreads spreads = SpreadsAt(rows, 6);
    if (!RowDayWithinBounds(grain,
                            {rows.Integer(0), rows.Integer(3), rows.Integer(4), rows.Integer(5)}) ||
        !SpreadsWithinBounds(spreads)) {
      ++skipped;
      continue;
    }
    days.push_back({rows.Integer(0), CourseOfStoredName(rows.Bytes(1)), rows.Bytes(2),
                    static_cast<std::uint32_t>(rows.Integer(3)), rows.Integer(4), rows.Integer(5),
                    spreads});
  }
  SortEachDayByFirstFinish(days);
  return days;
}

}  // namespace

void AddToDays(Database& db, std::int64_t userId, std::int64_t challengeId) {
  Statement& row = db.Prepared(kChallengeRow).Bind(1, challengeId);
  if (!row.Step()) return;
  const CourseKey key{userId, row.Bytes(0), row.Bytes(1)};
  const std::int64_t finished = row.Integer(2);
  const std::int64_t day = LocalDayOf(finished, static_cast<std::int32_t>(row.Integer(3)));
  row.Reset();
  const bool later = db.SingleInteger(kLaterOfCourse, 0, [&](Statement& query) {
    OfCourse(query, key).Bind(4, finished).Bind(5, challengeId);
  }) != 0;
  if (later) {
    RemakeCourseDays(db, key);
    return;
  }
  CourseRolling rolling;
  MeasureSpreads one;
  for (const ChallengeFigures& figures : Recent(db, key, int(kRollingCount)))
    one = rolling.Add(figures);
  for (const Grain* grain : kGrains) AddToRow(db, *grain, key, day, finished, one);
}

void FillDays(Database& db) {
  Statement& rows = db.Prepared(kAllChallenges);
  WriteDaysOf(db, kDayGrain, rows);
}

void FillWeeks(Database& db) {
  Statement& rows = db.Prepared(kAllChallenges);
  WriteDaysOf(db, kWeekGrain, rows);
}

std::vector<StoredDay> DaysOf(Database& db, const std::string& user, std::int64_t fromDay,
                              std::int64_t& skipped) {
  return RowsOf(db, kDayGrain, user, fromDay, skipped);
}

std::vector<StoredDay> WeeksOf(Database& db, const std::string& user, std::int64_t& skipped) {
  return RowsOf(db, kWeekGrain, user, std::numeric_limits<std::int64_t>::min(), skipped);
}

std::vector<ChallengeFigures> RecentFiguresOf(Database& db, const std::string& user,
                                              const std::string& course,
                                              const std::string& courseFile, int count,
                                              std::int64_t beforeUtc) {
  const std::int64_t userId =
      db.SingleInteger(kUserId, 0, [&](Statement& query) { query.BindBytes(1, user); });
  return Recent(db, {userId, course, courseFile}, count, beforeUtc);
}

}  // namespace tamoro
