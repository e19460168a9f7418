// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_store.h"

#include <algorithm>

#include "history/challenge_days.h"
#include "history/history_connection.h"
#include "history/schema.h"
#include "history/stored_bounds.h"
#include "history/stored_course.h"

namespace tamoro {
namespace {

// Keeps each user's finished challenges in SQLite and reads them back whole, counted or added up.
// Add writes the challenge row first and then all that is derived from it (key rows, period
// totals, lesson firsts, days and weeks) in one transaction, so that the derived tables agree with
// the challenges. The reads find a user by name, so an unknown name gives an empty result, not an
// error. Rows read one by one are checked against the stored bounds and counted in the
// connection's skippedRows when left out, while the statements that add up or group filter in SQL
// and count nothing.
constexpr char kAddUser[] = "INSERT INTO users (name) VALUES (?1) ON CONFLICT (name) DO NOTHING";
constexpr char kUserId[] = "SELECT id FROM users WHERE name = ?1";
constexpr char kAddChallenge[] =
    "INSERT INTO challenges (user_id, finished_utc, utc_offset, course, course_file, "
    "target_count, random_order, ticks, wrong_keys, hits) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
constexpr char kAddKey[] =
    "INSERT INTO challenge_keys (challenge_id, code, hits, misses, hit_ticks) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
// Keeps the earliest time: with 2000 stored, adding 1500 after the clock was put back stores 1500,
// and adding 3000 later changes nothing.
constexpr char kAddLessonFirst[] =
    "INSERT INTO lesson_firsts (user_id, code, first_utc) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (user_id, code) DO UPDATE SET first_utc = min(first_utc, excluded.first_utc)";
// The order by time and then code lets LessonSteps group the rows in one pass, and the bound on
// the code makes its cast to a byte lossless.
constexpr char kLessonFirsts[] =
    "SELECT l.first_utc, l.code FROM lesson_firsts l JOIN users u ON u.id = l.user_id "
    "WHERE u.name = ?1 AND l.first_utc BETWEEN ?2 AND ?3 AND l.code BETWEEN 0 AND 255 "
    "ORDER BY l.first_utc, l.code";
// Adds to the row already there: 12 hits stored and 5 added give 17. Running it twice for one
// challenge would therefore count its keys twice.
constexpr char kAddToTotals[] =
    "INSERT INTO key_totals (user_id, period, code, hits, misses, hit_ticks) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (user_id, period, code) DO UPDATE SET "
    "hits = hits + excluded.hits, misses = misses + excluded.misses, "
    "hit_ticks = hit_ticks + excluded.hit_ticks";
constexpr char kDeleteUser[] = "DELETE FROM users WHERE name = ?1";
constexpr char kLessonChoiceOf[] =
    "SELECT l.path, l.target_tenths FROM lesson_choices l JOIN users u ON u.id = l.user_id "
    "WHERE u.name = ?1";
constexpr char kKeepLessonChoice[] =
    "INSERT INTO lesson_choices (user_id, path, target_tenths) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (user_id) DO UPDATE SET path = excluded.path, "
    "target_tenths = excluded.target_tenths";
// ChallengeAt reads these columns by position, so the two must change together. The id settles the
// order of challenges finished in the same second.
constexpr char kChallengesOfUser[] =
    "SELECT c.id, c.finished_utc, c.utc_offset, c.course, c.course_file, c.target_count, "
    "c.random_order, c.ticks, c.wrong_keys, c.hits "
    "FROM challenges c JOIN users u ON u.id = c.user_id "
    "WHERE u.name = ?1 AND c.finished_utc >= ?2 AND c.finished_utc < ?3 "
    "ORDER BY c.finished_utc, c.id";
constexpr char kFirstInRange[] =
    "SELECT c.finished_utc FROM challenges c JOIN users u ON u.id = c.user_id "
    "WHERE u.name = ?1 AND c.finished_utc >= ?2 AND c.finished_utc < ?3 "
    "ORDER BY c.finished_utc, c.id LIMIT 1";
// The offset is checked here because SpanOf narrows it without a check of its own. A row with an
// offset out of bounds is passed over for the one before it.
constexpr char kLastInRange[] =
    "SELECT c.finished_utc, c.utc_offset FROM challenges c JOIN users u ON u.id = c.user_id "
    "WHERE u.name = ?1 AND c.finished_utc >= ?2 AND c.finished_utc < ?3 "
    "AND c.utc_offset BETWEEN -86400 AND 86400 "
    "ORDER BY c.finished_utc DESC, c.id DESC LIMIT 1";
// The inner LIMIT stops the walk early: of 5,000 challenges with a limit of 1,000, only 1,000 rows
// are visited and 1,000 is the answer.
constexpr char kCountInRange[] =
    "SELECT count(*) FROM (SELECT 1 FROM challenges c JOIN users u ON u.id = c.user_id "
    "WHERE u.name = ?1 AND c.finished_utc >= ?2 AND c.finished_utc < ?3 LIMIT ?4)";
constexpr char kKeysOfChallenge[] =
    "SELECT code, hits, misses, hit_ticks FROM challenge_keys WHERE challenge_id = ?1";
constexpr char kKeyTotals[] =
    "SELECT k.code, sum(k.hits), sum(k.misses), sum(k.hit_ticks) "
    "FROM challenges c JOIN users u ON u.id = c.user_id "
    "JOIN challenge_keys k ON k.challenge_id = c.id "
    "WHERE u.name = ?1 AND c.finished_utc >= ?2 AND c.finished_utc < ?3 "
    "AND" TAMORO_KEY_ROW_BOUNDS_SQL "GROUP BY k.code";
constexpr char kPeriodTotals[] =
    "SELECT k.code, sum(k.hits), sum(k.misses), sum(k.hit_ticks) "
    "FROM key_totals k JOIN users u ON u.id = k.user_id "
    "WHERE u.name = ?1 AND k.period >= ?2 AND k.period < ?3 "
    "AND" TAMORO_PERIOD_TOTAL_BOUNDS_SQL "GROUP BY k.code";
// The limit applies to challenges before their keys are joined, so ?2 counts challenges and not
// key rows. A challenge whose rows are later skipped still uses up one of them.
constexpr char kRecentKeys[] =
    "WITH recent AS (SELECT c.id, c.finished_utc FROM challenges c "
    "JOIN users u ON u.id = c.user_id WHERE u.name = ?1 "
    "ORDER BY c.finished_utc DESC, c.id DESC LIMIT ?2) "
    "SELECT k.code, r.id, r.finished_utc, k.hits, k.misses, k.hit_ticks "
    "FROM recent r JOIN challenge_keys k ON k.challenge_id = r.id "
    "ORDER BY r.finished_utc DESC, r.id DESC";

// Stored in the challenge's own row, so that speed and accuracy can be worked out without reading
// challenge_keys.
std::uint32_t TotalHits(const KeyFiguresByCode& keys) {
  std::uint32_t hits = 0;
  for (const auto& [code, figures] : keys) hits += figures.hits;
  return hits;
}

// Finds the user's id, adding the user if new. The id is selected rather than taken from the last
// insert, because for a name already there nothing is inserted and the last id would belong to
// some other row.
std::int64_t UserId(Database& db, const std::string& user) {
  db.Prepared(kAddUser).BindBytes(1, user).Run();
  return db.SingleInteger(kUserId, 0, [&user](Statement& id) { id.BindBytes(1, user); });
}

// True when the code in column `code` and the figures from column `first`
// lie within the stored bounds.
bool KeyAt(const Statement& row, int code, int first) {
  return KeyWithinBounds(row.Integer(code), row.Integer(first), row.Integer(first + 1),
                         row.Integer(first + 2));
}

// Reads columns first..first+2 of a row as hits, misses and hit ticks;
// sums of many challenges wrap as the statistics table's cells do.
KeyFigures FiguresAt(const Statement& row, int first) {
  // The casts keep the low 32 bits: a sum of 4294967297 becomes 1.
  return {static_cast<std::uint32_t>(row.Integer(first)),
          static_cast<std::uint32_t>(row.Integer(first + 1)),
          static_cast<std::uint32_t>(row.Integer(first + 2))};
}

// The challenge of a row; nullopt for one outside the stored bounds.
std::optional<StoredChallenge> ChallengeAt(const Statement& row) {
  // Checked on the 64-bit values, before the casts below could fold a value out of range into a
  // plausible one. The wrong keys (column 8) go before the hits (column 9), as in the statement.
  if (!WithinBounds({row.Integer(1), row.Integer(2), row.Integer(5), row.Integer(7), row.Integer(8),
                     row.Integer(9)})) {
    return std::nullopt;
  }
  StoredChallenge challenge;
  challenge.id = row.Integer(0);
  challenge.finishedUtc = row.Integer(1);
  challenge.utcOffsetSeconds = static_cast<std::int32_t>(row.Integer(2));
  challenge.course = CourseOfStoredName(row.Bytes(3));
  challenge.courseFile = row.Bytes(4);
  challenge.targetCount = static_cast<std::int16_t>(row.Integer(5));
  challenge.randomOrder = row.Integer(6) != 0;
  challenge.ticks = static_cast<std::uint16_t>(row.Integer(7));
  challenge.wrongKeys = static_cast<std::int16_t>(row.Integer(8));
  challenge.hits = static_cast<std::uint32_t>(row.Integer(9));
  return challenge;
}

// The periods first .. end - 1 of key_totals, each wholly within a range.
struct WholePeriods {
  // When first is not below end, no period lies wholly within the range.
  std::int64_t first;
  std::int64_t end;
};

// Times this far from the epoch stand for no bound at all, so that the
// period arithmetic below never overflows.
constexpr std::int64_t kFarTime = std::int64_t{1} << 60;

// Rounds the start up and the end down to period borders. If periods were 16 seconds (a shift of
// 4), the range 20 to 50 would give first = 1 + 1 = 2 and end = 3, which is the one period 32 to
// 47. The shift rounds down for times before 1970 too, so negative times need no case of their
// own.
WholePeriods WholePeriodsOf(TimeRange range) {
  const std::int64_t from = std::clamp(range.fromUtc, -kFarTime, kFarTime);
  const std::int64_t to = std::clamp(range.toUtc, -kFarTime, kFarTime);
  const std::int64_t mask = (std::int64_t{1} << kPeriodShift) - 1;
  return {(from >> kPeriodShift) + ((from & mask) != 0 ? 1 : 0), to >> kPeriodShift};
}

// The first second of a period, undoing the shift by kPeriodShift. It holds for negative periods
// as well.
std::int64_t PeriodStart(std::int64_t period) { return period * (std::int64_t{1} << kPeriodShift); }

// The part of `range` a stored row's time may lie in. The statements take
// these bounds from their parameters alone: given the range's and the
// stored times' bounds both, SQLite searched the index by the wider ones
// and walked it over every stored time.
TimeRange WithinStoredTimes(TimeRange range) {
  // The end of a range is exclusive, so one is added for the latest allowed time itself to be
  // found. The result can be empty or reversed, which callers check before asking the database.
  return {std::max(range.fromUtc, kEarliestFinishUtc), std::min(range.toUtc, kLatestFinishUtc + 1)};
}

// Statements used with this must keep ?1 for the user, ?2 for the start and ?3 for the exclusive
// end. Further parameters, such as the limit in CountOf, start at ?4.
Statement& InRange(Statement& statement, const std::string& user, TimeRange range) {
  return statement.BindBytes(1, user).Bind(2, range.fromUtc).Bind(3, range.toUtc);
}

// A reader waits for a lock only while another connection recovers the
// write-ahead log, a moment at most.
constexpr int kReaderBusyTimeoutMs = 250;

}  // namespace

HistoryStore::HistoryStore(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

// Defined here, where Connection is a complete type, as destroying the connection needs.
HistoryStore::~HistoryStore() = default;

// Neither checks the file nor brings its schema up to date; OpenToReadUnchecked adds the test of
// kind and version. The connection is read-only, so Add, DeleteUser and KeepLessonChoice cannot
// store anything through it.
std::unique_ptr<HistoryStore> HistoryStore::OpenToRead(const std::string& path) {
  auto db = std::make_unique<Database>(path, Database::Access::ReadOnly);
  db->SetBusyTimeout(kReaderBusyTimeoutMs);
  auto connection = std::make_unique<Connection>(std::move(db));
  return std::unique_ptr<HistoryStore>(new HistoryStore(std::move(connection)));
}

const std::string& HistoryStore::Path() const { return connection_->db->Path(); }

// The order matters: the user's id is needed by the challenge row, and the challenge's id by its
// key rows. Nothing is committed until every table has its part, so a failure on the way does not
// leave totals without their challenge.
std::int64_t HistoryStore::Add(const FinishedChallenge& challenge) {
  Database& db = *connection_->db;
  Transaction transaction(db);
  const std::int64_t userId = UserId(db, challenge.user);
  db.Prepared(kAddChallenge)
      .Bind(1, userId)
      .Bind(2, challenge.finishedUtc)
      .Bind(3, challenge.utcOffsetSeconds)
      .BindText(4, StoredCourseName(challenge.course))
      .BindBytes(5, challenge.courseFile)
      .Bind(6, challenge.targetCount)
      .Bind(7, challenge.randomOrder ? 1 : 0)
      .Bind(8, challenge.ticks)
      .Bind(9, challenge.wrongKeys)
      .Bind(10, TotalHits(challenge.keys))
      .Run();
  // Taken before the loop below inserts rows into other tables, which could replace the last id.
  const std::int64_t id = db.LastInsertId();
  for (const auto& [code, figures] : challenge.keys) {
    db.Prepared(kAddKey)
        .Bind(1, id)
        .Bind(2, code)
        .Bind(3, figures.hits)
        .Bind(4, figures.misses)
        .Bind(5, figures.hitTicks)
        .Run();
    // The shift must match the one in WholePeriodsOf, since KeyTotals reads these sums in place of
    // the key rows of whole periods.
    db.Prepared(kAddToTotals)
        .Bind(1, userId)
        .Bind(2, challenge.finishedUtc >> kPeriodShift)
        .Bind(3, code)
        .Bind(4, figures.hits)
        .Bind(5, figures.misses)
        .Bind(6, figures.hitTicks)
        .Run();
  }
  // Every code in the challenge counts as met, even one with misses only.
  if (challenge.course == Course::Lesson) {
    for (const auto& [code, figures] : challenge.keys)
      db.Prepared(kAddLessonFirst)
          .Bind(1, userId)
          .Bind(2, code)
          .Bind(3, challenge.finishedUtc)
          .Run();
  }
  // Comes after the insert because it reads the challenge back by its id. It may remake all days
  // and weeks of the course when a later finish is already stored.
  AddToDays(db, userId, id);
  transaction.Commit();
  return id;
}

// Names the users row alone. What becomes of rows referring to it rests on the schema's foreign
// keys, which SQLite enforces only on a connection with foreign_keys on, as Open sets it.
void HistoryStore::DeleteUser(const std::string& user) {
  connection_->db->Prepared(kDeleteUser).BindBytes(1, user).Run();
}

std::optional<StoredLessonChoice> HistoryStore::LessonChoiceOf(const std::string& user) const {
  Statement& row = connection_->db->Prepared(kLessonChoiceOf).BindBytes(1, user);
  if (!row.Step()) return std::nullopt;
  StoredLessonChoice choice{row.Bytes(0), static_cast<int>(row.Integer(1))};
  // Only one row was stepped, so the statement has not ended by itself. Without the reset it would
  // hold its read open and could keep the write-ahead log from being fully checkpointed.
  row.Reset();
  return choice;
}

// A user not yet stored is added, so a choice can be kept before the first challenge. The
// transaction keeps the new user and the choice together.
void HistoryStore::KeepLessonChoice(const std::string& user, const StoredLessonChoice& choice) {
  Database& db = *connection_->db;
  Transaction transaction(db);
  db.Prepared(kKeepLessonChoice)
      .Bind(1, UserId(db, user))
      .BindText(2, choice.path.c_str())
      .Bind(3, choice.targetTenths)
      .Run();
  transaction.Commit();
}

// Grows over the life of the store and counts reads, not distinct rows: reading the same bad row
// twice adds two.
std::int64_t HistoryStore::SkippedRows() const { return connection_->skippedRows; }

// Asks SQLite to free what memory it can of this connection, mainly cached pages; later reads load
// them again.
void HistoryStore::ReleaseCache() const { sqlite3_db_release_memory(connection_->db->Handle()); }

// Copies the whole range into memory; VisitChallenges hands over one challenge at a time instead.
std::vector<StoredChallenge> HistoryStore::Challenges(const std::string& user,
                                                      TimeRange range) const {
  std::vector<StoredChallenge> challenges;
  VisitChallenges(user, range,
                  [&challenges](const StoredChallenge& one) { challenges.push_back(one); });
  return challenges;
}

// Finds both ends with one-row queries instead of reading the range. Finishes at 100, 200 and 300
// give a first of 100 and a last of 300, with the offset of the last; a single challenge is both
// ends.
std::optional<ChallengeSpan> HistoryStore::SpanOf(const std::string& user, TimeRange range) const {
  range = WithinStoredTimes(range);
  if (range.fromUtc >= range.toUtc) return std::nullopt;
  Statement& last = InRange(connection_->db->Prepared(kLastInRange), user, range);
  if (!last.Step()) return std::nullopt;
  ChallengeSpan span{0, last.Integer(0), static_cast<std::int32_t>(last.Integer(1))};
  last.Reset();
  // The last time is the fallback, so the span stays valid if another connection removes rows
  // between the two queries.
  span.firstUtc = connection_->db->SingleInteger(
      kFirstInRange, span.lastUtc, [&](Statement& first) { InRange(first, user, range); });
  return span;
}

std::int64_t HistoryStore::CountOf(const std::string& user, TimeRange range,
                                   std::int64_t limit) const {
  range = WithinStoredTimes(range);
  if (range.fromUtc >= range.toUtc) return 0;
  return connection_->db->SingleInteger(
      kCountInRange, 0, [&](Statement& count) { InRange(count, user, range).Bind(4, limit); });
}

void HistoryStore::VisitChallenges(const std::string& user, TimeRange range,
                                   const std::function<void(const StoredChallenge&)>& visit) const {
  VisitChallengesWhile(user, range, [&visit](const StoredChallenge& challenge) {
    visit(challenge);
    return true;
  });
}

// The range is not cut to the stored times here, so that rows with impossible times are met and
// counted as skipped. When `visit` returns false, the rest is neither read nor counted; true means
// that the rows ran out.
bool HistoryStore::VisitChallengesWhile(
    const std::string& user, TimeRange range,
    const std::function<bool(const StoredChallenge&)>& visit) const {
  Statement& rows = InRange(connection_->db->Prepared(kChallengesOfUser), user, range);
  while (rows.Step()) {
    std::optional<StoredChallenge> challenge = ChallengeAt(rows);
    if (!challenge) {
      ++connection_->skippedRows;
    } else if (!visit(*challenge)) {
      rows.Reset();  // ends the read
      return false;
    }
  }
  return true;
}

// Codes first met at the same second form one step: the rows (100, 5), (100, 7) and (200, 9) give
// the step 100 with codes 5 and 7, then the step 200 with code 9.
std::vector<LessonStep> HistoryStore::LessonSteps(const std::string& user) const {
  Statement& rows = connection_->db->Prepared(kLessonFirsts)
                        .BindBytes(1, user)
                        .Bind(2, kEarliestFinishUtc)
                        .Bind(3, kLatestFinishUtc);
  std::vector<LessonStep> steps;
  while (rows.Step()) {
    const std::int64_t first = rows.Integer(0);
    if (steps.empty() || steps.back().firstUtc != first) steps.push_back({first, {}});
    steps.back().codes.push_back(static_cast<std::uint8_t>(rows.Integer(1)));
  }
  return steps;
}

std::vector<StoredDay> HistoryStore::Days(const std::string& user, std::int64_t fromDay) const {
  return DaysOf(*connection_->db, user, fromDay, connection_->skippedRows);
}

std::vector<StoredDay> HistoryStore::Weeks(const std::string& user) const {
  return WeeksOf(*connection_->db, user, connection_->skippedRows);
}

std::vector<ChallengeFigures> HistoryStore::RecentFigures(const std::string& user, Course course,
                                                          const std::string& courseFile, int count,
                                                          std::int64_t beforeUtc) const {
  return RecentFiguresOf(*connection_->db, user, StoredCourseName(course), courseFile, count,
                         beforeUtc);
}

KeyFiguresByCode HistoryStore::KeysOf(std::int64_t challengeId) const {
  Statement& rows = connection_->db->Prepared(kKeysOfChallenge).Bind(1, challengeId);
  KeyFiguresByCode keys;
  while (rows.Step()) {
    // Checked before the code is cast to a byte, where 256 would turn into 0 and overwrite another
    // key's figures.
    if (!KeyAt(rows, 0, 1)) {
      ++connection_->skippedRows;
      continue;
    }
    keys[static_cast<std::uint8_t>(rows.Integer(0))] = FiguresAt(rows, 1);
  }
  return keys;
}

// The periods that lie wholly within the range are added from key_totals,
// the challenges before the first and after the last from their own rows.
KeyFiguresByCode HistoryStore::KeyTotals(const std::string& user, TimeRange range) const {
  Database& db = *connection_->db;
  KeyFiguresByCode totals;
  // Adds onto what is there, as the same code can come from the rows before, within and after the
  // whole periods.
  auto add = [&totals](Statement& rows) {
    while (rows.Step()) {
      totals[static_cast<std::uint8_t>(rows.Integer(0))] += FiguresAt(rows, 1);
    }
  };
  // The challenges of a part of the range, cut to the stored times (70 ms
  // for the ends of everything and 33 ms for the last 7 days at 1,000,000
  // challenges when the statement held both bounds); an empty part is not
  // asked.
  auto addChallenges = [&](TimeRange part) {
    part = WithinStoredTimes(part);
    if (part.fromUtc < part.toUtc) add(InRange(db.Prepared(kKeyTotals), user, part));
  };
  const WholePeriods periods = WholePeriodsOf(range);
  // A short range may hold no whole period: with periods of 16 seconds, 20 to 30 gives first = 2
  // and end = 1. The three parts below would then overlap, so the range is read from the
  // challenges alone.
  if (periods.first >= periods.end) {
    addChallenges(range);
    return totals;
  }
  // The three parts meet without gap or overlap, as each end is exclusive. With periods of 16
  // seconds, 20 to 50 splits into challenges from 20 to 31, period 2 (32 to 47) and challenges
  // from 48 to 49.
  addChallenges({range.fromUtc, PeriodStart(periods.first)});
  add(db.Prepared(kPeriodTotals).BindBytes(1, user).Bind(2, periods.first).Bind(3, periods.end));
  addChallenges({PeriodStart(periods.end), range.toUtc});
  return totals;
}

// Each code's list runs from the newest challenge to the oldest, in the order of the rows. Lists
// differ in length, since a challenge adds nothing for a code it has no row for.
std::map<std::uint8_t, std::vector<ChallengeKeyFigures>> HistoryStore::RecentKeys(
    const std::string& user, int challenges) const {
  Statement& rows = connection_->db->Prepared(kRecentKeys).BindBytes(1, user).Bind(2, challenges);
  std::map<std::uint8_t, std::vector<ChallengeKeyFigures>> recent;
  while (rows.Step()) {
    const std::int64_t finished = rows.Integer(2);
    // The time is checked here because the statement picks challenges by number and not by range.
    if (!KeyAt(rows, 0, 3) || finished < kEarliestFinishUtc || finished > kLatestFinishUtc) {
      ++connection_->skippedRows;
      continue;
    }
    recent[static_cast<std::uint8_t>(rows.Integer(0))].push_back(
        {rows.Integer(1), finished, FiguresAt(rows, 3)});
  }
  return recent;
}

}  // namespace tamoro
