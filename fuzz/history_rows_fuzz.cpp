// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading of a history whose rows hold any integers, as another program
// or a damaged disk may leave them: fuzzed challenge rows, their key rows
// and period totals go into a real database, are read back through the
// store and go on through what the program makes of them: the progress
// window's series, columns, axis ticks, summary, key rows and CSV text, and
// the lessons' standing and progress. Every challenge read lies within the
// stored bounds, and nothing sizes a range or an allocation from a value
// outside them.
#include <algorithm>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "history/history_store.h"
#include "history/sqlite_statement.h"
#include "history/stored_bounds.h"
#include "lessons/standing.h"
#include "lessons/unlock_rule.h"
#include "progress/axis_ticks.h"
#include "progress/chart_rows.h"
#include "progress/chart_summary.h"
#include "progress/column_series.h"
#include "progress/csv_export.h"
#include "progress/key_rows.h"

namespace tamoro {
namespace {

constexpr char kUser[] = "fuzz";
constexpr std::int64_t kNow = 1'800'000'000;

// An integer of a row: a byte picks a value at an edge or eight bytes of
// the input.
std::int64_t Value(fuzz::Input& input) {
  constexpr std::int64_t kEdges[] = {0,
                                     1,
                                     -1,
                                     kNow,
                                     kLatestFinishUtc,
                                     kLatestFinishUtc + 1,
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::min() + 1,
                                     std::numeric_limits<std::int64_t>::max(),
                                     65535,
                                     65536,
                                     32767,
                                     -32768,
                                     4294967295,
                                     4294967296,
                                     1099511627775};
  const std::uint8_t pick = input.Byte();
  if (pick < std::size(kEdges)) return kEdges[pick];
  if (pick < 128) return kNow + static_cast<std::int8_t>(input.Byte()) * 86400;
  std::uint64_t bits = 0;
  for (int n = 0; n < 8; ++n) bits = (bits << 8) | input.Byte();
  std::int64_t value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The database the rows go into, through a connection of its own, and the
// store that reads them, both kept for the whole run.
struct Files {
  Files()
      : store(HistoryStore::Open(fuzz::InWork(kHistoryFileName)).store),
        db(fuzz::InWork(kHistoryFileName), Database::Access::ReadWrite) {
    db.Execute("PRAGMA foreign_keys = OFF");
    db.Execute("INSERT OR IGNORE INTO users (id, name) VALUES (1, X'66757A7A')");
  }
  std::unique_ptr<HistoryStore> store;
  Database db;
};

void FillRows(Database& db, fuzz::Input& input) {
  Transaction rows(db);
  db.Execute(
      "DELETE FROM challenge_keys; DELETE FROM challenges; DELETE FROM key_totals; "
      "DELETE FROM challenge_days; DELETE FROM challenge_weeks");
  for (int n = input.Byte() % 16; n > 0 && !input.Empty(); --n) {
    Statement& challenge = db.Prepared(
        "INSERT OR IGNORE INTO challenges (id, user_id, finished_utc, utc_offset, course, "
        "course_file, target_count, random_order, ticks, wrong_keys, hits) "
        "VALUES (?1, 1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    challenge.Bind(1, input.Byte()).Bind(2, Value(input)).Bind(3, Value(input));
    challenge.BindBytes(4, input.Byte() % 2 ? "vexla" : "custom").BindBytes(5, input.Piece());
    for (int column = 6; column <= 10; ++column) challenge.Bind(column, Value(input));
    challenge.Run();
    for (int k = input.Byte() % 4; k > 0; --k) {
      Statement& key =
          db.Prepared("INSERT OR IGNORE INTO challenge_keys VALUES (?1, ?2, ?3, ?4, ?5)");
      key.Bind(1, input.Byte()).Bind(2, Value(input));
      for (int column = 3; column <= 5; ++column) key.Bind(column, Value(input));
      key.Run();
    }
  }
  for (const char* table : {"challenge_days", "challenge_weeks"}) {
    const std::string insert =
        std::string("INSERT OR IGNORE INTO ") + table +
        " VALUES (1, ?1, 'vexla', X'', ?2, ?3, ?4, "
        "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19)";
    for (int n = input.Byte() % 4; n > 0; --n) {
      Statement& day = db.Prepared(insert.c_str());
      day.Bind(1, Value(input) % 4'000'000);
      for (int column = 2; column <= 4; ++column) day.Bind(column, Value(input));
      for (int column = 5; column <= 19; ++column) day.BindReal(column, double(Value(input)) / 7);
      day.Run();
    }
  }
  for (int n = input.Byte() % 4; n > 0; --n) {
    Statement& total =
        db.Prepared("INSERT OR IGNORE INTO key_totals VALUES (1, ?1, ?2, ?3, ?4, ?5)");
    for (int column = 1; column <= 5; ++column) total.Bind(column, Value(input));
    total.Run();
  }
  rows.Commit();
}

ProgressChallenge AsProgress(const StoredChallenge& stored) {
  const CourseRow* row = CourseRowOf(stored.course);
  return {stored.finishedUtc,
          stored.utcOffsetSeconds,
          row ? row->storedName : "",
          stored.targetCount,
          stored.randomOrder,
          stored.ticks,
          std::uint32_t(std::max<std::int16_t>(stored.wrongKeys, 0)),
          stored.hits};
}

void ShowProgress(HistoryStore& store) {
  std::vector<ProgressChallenge> challenges;
  for (const StoredChallenge& stored : store.Challenges(kUser, TimeRange::Everything())) {
    fuzz::Check(stored.finishedUtc >= kEarliestFinishUtc && stored.finishedUtc <= kLatestFinishUtc,
                "a challenge read finished within the stored bounds");
    challenges.push_back(AsProgress(stored));
  }
  const std::int64_t from = challenges.empty() ? kNow : challenges.front().finishedUtc;
  const std::int64_t to = std::max(kNow, challenges.empty() ? kNow : challenges.back().finishedUtc);
  const std::int32_t offset = challenges.empty() ? 0 : challenges.back().utcOffset;
  constexpr int kColumns = 600;
  const ColumnLayout layout{from, to, kColumns, offset};
  ColumnSeries series(layout);
  for (const ProgressChallenge& challenge : challenges) series.Add(challenge);
  for (const ChartRow& chart : ChartRows()) {
    const std::vector<CourseColumns>& courses = series.Of(chart.measure);
    for (const CourseColumns& course : courses) {
      fuzz::Check(course.columns.size() <= kColumns, "at most one column per column of the chart");
      Rescaled(course.columns, layout, kColumns / 2);
    }
    ChartSummary(courses, chart, from, to, offset);
  }
  // The same charts from the stored days, with columns of a day or more,
  // and from the stored weeks, with columns of a week or more.
  for (std::int64_t daysPerColumn : {1, 7}) {
    ColumnSeries days(
        {from, std::max(to, from + kColumns * daysPerColumn * 86400), kColumns, offset});
    for (const StoredDay& day : daysPerColumn == 1 ? store.Days(kUser) : store.Weeks(kUser)) {
      fuzz::Check(day.firstUtc >= kEarliestFinishUtc && day.lastUtc <= kLatestFinishUtc,
                  "a day read lies within the stored bounds");
      days.AddDay({"Vexla", day.day, day.count, day.firstUtc, day.lastUtc, day.measures});
    }
    for (const ChartRow& chart : ChartRows()) {
      for (const CourseColumns& course : days.Of(chart.measure)) {
        fuzz::Check(course.columns.size() <= kColumns,
                    "at most one column per column of the chart");
      }
    }
  }
  fuzz::Check(DateTicks(from, to, offset, 12).size() <= 64, "a handful of date ticks");
  std::vector<KeyTotal> totals;
  for (const auto& [code, figures] : store.KeyTotals(kUser, TimeRange::Everything())) {
    totals.push_back({code, figures.hits, figures.misses, figures.hitTicks});
  }
  KeyRows(totals);
  for (const ProgressChallenge& challenge : challenges) CsvLine(challenge);
}

void ShowLessons(HistoryStore& store) {
  lessons::KeyHistories histories;
  for (const auto& [code, recent] : store.RecentKeys(kUser, 100)) {
    for (const ChallengeKeyFigures& c : recent) histories[code].push_back(c.figures);
  }
  for (lessons::LessonPath path : {lessons::LessonPath::Kana, lessons::LessonPath::Romaji}) {
    lessons::StandingText(lessons::StandingOf(path, histories, {}));
    lessons::ProgressOf(path, histories, {});
  }
}

}  // namespace
}  // namespace tamoro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tamoro;
  static Files files;
  fuzz::Input input(data, size);
  FillRows(files.db, input);
  ShowProgress(*files.store);
  ShowLessons(*files.store);
  return 0;
}
