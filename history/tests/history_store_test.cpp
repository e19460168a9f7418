// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_store.h"

#include <gtest/gtest.h>

#include <random>

#include "history/schema.h"
#include "history/tests/history_fixture.h"
#include "history/tests/numbered_challenge.h"

namespace tamoro {
namespace {

using HistoryStoreTest = HistoryFixture;

// Values at the edges of what a challenge can hold: a negative offset that is no whole hour
// (-19800 seconds), a negative target count, names that are not UTF-8, and the character codes 0
// and 255.
FinishedChallenge KanaChallenge() {
  FinishedChallenge challenge;
  challenge.finishedUtc = 1'800'000'000;
  challenge.utcOffsetSeconds = -5 * 3600 - 1800;
  challenge.user = "\x8e\x52\x93\x63";  // 山田 in code page 932
  challenge.course = Course::Custom;
  challenge.courseFile = "kana\xb1.txt";  // not UTF-8: file names are kept as bytes
  challenge.targetCount = -3;
  challenge.randomOrder = false;
  challenge.ticks = 65535;
  challenge.wrongKeys = 32767;
  // The hits add up to 1 + 0 + 4,000,000,000 + 1 = 4,000,000,002, which fits 32 bits only without
  // a sign. The ticks of 0xb1 are the largest 32-bit value, so a signed or narrower column read
  // would show.
  challenge.keys = {{0, {1, 2, 3}},
                    {32, {0, 7, 0}},
                    {0xb1, {4'000'000'000u, 0, 4'294'967'295u}},
                    {255, {1, 0, 9}}};
  return challenge;
}

// What the store should return for a finished challenge. The stored form carries the sum of the
// hits in place of the figures per key, so the caller works that sum out.
StoredChallenge AsStored(const FinishedChallenge& finished, std::int64_t id, std::uint32_t hits) {
  return {id,
          finished.finishedUtc,
          finished.utcOffsetSeconds,
          finished.course,
          finished.courseFile,
          finished.targetCount,
          finished.randomOrder,
          finished.ticks,
          finished.wrongKeys,
          hits};
}

TEST_F(HistoryStoreTest, EveryFigureComesBackAsItWasStored) {
  const FinishedChallenge kana = KanaChallenge();
  const FinishedChallenge numbered = NumberedChallenge(12, kana.user);
  {
    auto store = OpenStore();
    // Ids count from 1 in a new database; KeysOf below relies on these two.
    EXPECT_EQ(store->Add(numbered), 1);
    EXPECT_EQ(store->Add(kana), 2);
  }
  auto store = OpenStore();  // read back from the file, not from a cache
  std::uint32_t numberedHits = 0;
  for (const auto& [code, figures] : numbered.keys) numberedHits += figures.hits;
  EXPECT_EQ(store->Challenges(kana.user, TimeRange::Everything()),
            (std::vector{AsStored(numbered, 1, numberedHits), AsStored(kana, 2, 4'000'000'002u)}));
  EXPECT_EQ(store->KeysOf(1), numbered.keys);
  EXPECT_EQ(store->KeysOf(2), kana.keys);
}

// Rows another program or a damaged disk wrote: each is skipped by every
// reading as a whole and counted, the good challenge beside it is read.
TEST_F(HistoryStoreTest, RowsOutsideTheStoredBoundsAreSkippedAndCounted) {
  struct Case {
    const char* name;
    const char* sql;  // run after one good challenge (id 1) of taro at 1000
  } cases[] = {
      {"a finish long before 1970",
       "UPDATE challenges SET finished_utc = -9223372036854775807 WHERE id = 2"},
      {"a finish after 9999", "UPDATE challenges SET finished_utc = 253402300800 WHERE id = 2"},
      {"an offset of more than a day", "UPDATE challenges SET utc_offset = 86401 WHERE id = 2"},
      {"ticks beyond 16 bits", "UPDATE challenges SET ticks = 65536 WHERE id = 2"},
      {"negative ticks", "UPDATE challenges SET ticks = -1 WHERE id = 2"},
      {"a target count beyond 16 bits", "UPDATE challenges SET target_count = 32768 WHERE id = 2"},
      {"wrong keys beyond 16 bits", "UPDATE challenges SET wrong_keys = -32769 WHERE id = 2"},
      {"hits beyond 32 bits", "UPDATE challenges SET hits = 4294967296 WHERE id = 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(DatabasePath());
    {
      auto store = OpenStore();
      FinishedChallenge good = NumberedChallenge(1, "taro");
      good.finishedUtc = 1000;
      store->Add(good);
      store->Add(NumberedChallenge(2000, "taro"));
    }
    ChangeDatabase(c.sql);
    auto store = OpenStore();
    const std::vector<StoredChallenge> read = store->Challenges("taro", TimeRange::Everything());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().id, 1);
    EXPECT_EQ(store->SkippedRows(), 1);
  }
}

TEST_F(HistoryStoreTest, KeyRowsOutsideTheStoredBoundsAreLeftOutOfEveryFigure) {
  {
    auto store = OpenStore();
    FinishedChallenge challenge = NumberedChallenge(1, "taro");
    challenge.keys = {{'a', {1, 2, 3}}, {'b', {4, 5, 6}}};
    store->Add(challenge);
  }
  ChangeDatabase(
      "UPDATE challenge_keys SET hits = 4294967296 WHERE code = 98;"
      "UPDATE key_totals SET hits = 1099511627776 WHERE code = 98;"
      "INSERT INTO challenge_keys VALUES (1, 256, 1, 1, 1);"
      "INSERT INTO challenge_keys VALUES (1, 99, -1, 0, 0);");
  auto store = OpenStore();
  const KeyFiguresByCode good{{'a', {1, 2, 3}}};
  EXPECT_EQ(store->KeysOf(1), good);
  EXPECT_EQ(store->SkippedRows(), 3);
  EXPECT_EQ(store->KeyTotals("taro", TimeRange::Everything()), good);
  EXPECT_EQ(store->KeyTotals("taro", {0, 100}), good);
  EXPECT_EQ(store->RecentKeys("taro", 10).size(), 1u);
  EXPECT_EQ(store->SkippedRows(), 6);
}

TEST_F(HistoryStoreTest, EveryCourseKeepsItsName) {
  auto store = OpenStore();
  for (Course course :
       {Course::None, Course::Vexla, Course::Lidra, Course::Qorin, Course::Custom}) {
    FinishedChallenge challenge = NumberedChallenge(1, "taro");
    challenge.course = course;
    store->Add(challenge);
  }
  std::vector<Course> courses;
  for (const StoredChallenge& stored : store->Challenges("taro", TimeRange::Everything())) {
    courses.push_back(stored.course);
  }
  EXPECT_EQ(courses, (std::vector{Course::None, Course::Vexla, Course::Lidra, Course::Qorin,
                                  Course::Custom}));
  // Kept under the names the profile stores them by, so that a course this
  // program does not know (one a later version added) reads as no course.
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenges WHERE course IN "
                        "('', 'vexla', 'lidra', 'qorin', 'custom')"),
            5);
  // Changed through a second connection while the store is open. Id 2 is the second course stored,
  // Vexla, and stands at index 1 of the list; the changed name must show at the store's next read.
  ChangeDatabase("UPDATE challenges SET course = 'later' WHERE id = 2");
  EXPECT_EQ(store->Challenges("taro", TimeRange::Everything())[1].course, Course::None);
}

// A range is half-open: {100, 200} takes 100 and 199 but not 200, so adjoining ranges share no
// challenge. Equal ends, as in {100, 100}, hold nothing.
TEST_F(HistoryStoreTest, RangeTakesItsStartAndLeavesItsEnd) {
  auto store = OpenStore();
  for (std::int64_t second : {99, 100, 101, 199, 200}) {
    FinishedChallenge challenge = NumberedChallenge(1, "taro");
    challenge.finishedUtc = second;
    store->Add(challenge);
  }
  struct Case {
    TimeRange range;
    std::vector<std::int64_t> seconds;
  };
  const Case cases[] = {
      {{100, 200}, {100, 101, 199}},
      {{100, 101}, {100}},
      {{100, 100}, {}},
      {{201, 300}, {}},
      {TimeRange::Everything(), {99, 100, 101, 199, 200}},
  };
  for (const Case& c : cases) {
    std::vector<std::int64_t> seconds;
    for (const StoredChallenge& stored : store->Challenges("taro", c.range)) {
      seconds.push_back(stored.finishedUtc);
    }
    EXPECT_EQ(seconds, c.seconds) << c.range.fromUtc << ".." << c.range.toUtc;
  }
}

TEST_F(HistoryStoreTest, ChallengesComeInTimeOrderWhateverOrderTheyWereStoredIn) {
  auto store = OpenStore();
  for (std::int64_t second : {300, 100, 200, 100}) {
    FinishedChallenge challenge = NumberedChallenge(1, "taro");
    challenge.finishedUtc = second;
    store->Add(challenge);
  }
  std::vector<std::int64_t> ids;
  for (const StoredChallenge& stored : store->Challenges("taro", TimeRange::Everything())) {
    ids.push_back(stored.id);
  }
  // The times 300, 100, 200, 100 got the ids 1 to 4. Sorted by time they give 2 and 4 (both at
  // 100), then 3, then 1: equal times stay in the order they were stored.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 3, 1}));
}

// A connection that only reads (the CSV export's, on a thread of its own)
// sees the history as it stood when its read began, while the store goes
// on adding challenges; its next read sees them. A visit may stop early.
TEST_F(HistoryStoreTest, AReaderOfItsOwnSeesTheHistoryAsItsReadBegan) {
  auto store = OpenStore();
  for (std::int64_t n = 1; n <= 3; ++n) store->Add(NumberedChallenge(n, "taro"));
  const std::unique_ptr<HistoryStore> reader = HistoryStore::OpenToRead(DatabasePath());
  std::vector<std::int64_t> seen;
  EXPECT_TRUE(reader->VisitChallengesWhile(
      "taro", TimeRange::Everything(), [&](const StoredChallenge& challenge) {
        seen.push_back(challenge.id);
        store->Add(NumberedChallenge(10 + seen.size(), "taro"));
        return true;
      }));
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(store->Challenges("taro", TimeRange::Everything()).size(), 6u);
  seen.clear();
  EXPECT_FALSE(reader->VisitChallengesWhile("taro", TimeRange::Everything(),
                                            [&](const StoredChallenge& challenge) {
                                              seen.push_back(challenge.id);
                                              return seen.size() < 5;
                                            }));
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(reader->Challenges("taro", TimeRange::Everything()).size(), 6u);
}

TEST_F(HistoryStoreTest, KeyTotalsSumTheRangeOnly) {
  auto store = OpenStore();
  auto challenge = [](std::int64_t second, KeyFiguresByCode keys) {
    FinishedChallenge finished = NumberedChallenge(1, "taro");
    finished.finishedUtc = second;
    finished.keys = std::move(keys);
    return finished;
  };
  store->Add(challenge(10, {{'a', {1, 2, 3}}, {'b', {1, 0, 5}}}));
  store->Add(challenge(20, {{'a', {2, 1, 7}}}));
  // This is 2^32 - 1. Added to the 3 hits before it, it makes 4,294,967,298, which wraps to 2 in
  // the sum over everything.
  store->Add(challenge(30, {{'a', {4'294'967'295u, 0, 1}}}));
  // The end, 30, is left out, so 'a' adds up the first two challenges only: hits 1 + 2, misses 2 +
  // 1, ticks 3 + 7.
  EXPECT_EQ(store->KeyTotals("taro", {0, 30}),
            (KeyFiguresByCode{{'a', {3, 3, 10}}, {'b', {1, 0, 5}}}));
  EXPECT_EQ(store->KeyTotals("taro", {15, 25}), (KeyFiguresByCode{{'a', {2, 1, 7}}}));
  // Sums wrap at 32 bits as the statistics table's cells do.
  EXPECT_EQ(store->KeyTotals("taro", TimeRange::Everything()).at('a'), (KeyFigures{2, 3, 11}));
  // A user the store does not know has empty totals; it is not an error.
  EXPECT_EQ(store->KeyTotals("hanako", TimeRange::Everything()), KeyFiguresByCode{});
}

// Long ranges add up whole periods from the stored totals and the ends from
// the challenges' own rows: every range gives what adding up the challenges
// in it gives, at period boundaries and a second either side of them.
TEST_F(HistoryStoreTest, KeyTotalsOfAnyRangeAreTheSumsOfItsChallenges) {
  constexpr std::int64_t kPeriod = std::int64_t{1} << kPeriodShift;
  // The integer division rounds down to a multiple of the period: 1,800,000,000 / 2,097,152 gives
  // 858, so start is 1,799,356,416.
  const std::int64_t start = 1'800'000'000 / kPeriod * kPeriod;  // a period boundary
  auto store = OpenStore();
  std::vector<FinishedChallenge> added;
  std::mt19937 generator(5);
  for (std::int64_t n = 1; n <= 300; ++n) {
    FinishedChallenge challenge = NumberedChallenge(n, "taro");
    challenge.finishedUtc = start + static_cast<std::int64_t>(generator() % (6 * kPeriod));
    // n = 50, 100, ... 300 fall on the boundaries 1 to 6 periods after start. The last is the end
    // of the range {start, start + 6 * kPeriod}, which must leave it out.
    if (n % 50 == 0) challenge.finishedUtc = start + (n / 50) * kPeriod;  // on boundaries
    // n = 1, 51, ... 251 fall on the last second of a period; the first of them lies just before
    // start.
    if (n % 50 == 1) challenge.finishedUtc = start + (n / 50) * kPeriod - 1;
    store->Add(challenge);
    // The second user's challenges must not leak into the totals asked for taro, whether those
    // come from the stored sums or from single rows.
    store->Add(NumberedChallenge(n, "hanako"));
    added.push_back(challenge);
  }
  std::vector<TimeRange> ranges = {TimeRange::Everything(), {start, start + 6 * kPeriod}};
  for (std::int64_t a : {0, 1, 2}) {
    for (std::int64_t b : {3, 5}) {
      // An edge of -1 widens the first range by a second at both ends, and 1 narrows it. With a =
      // 2, b = 3 and edge 1 it lies inside one period and holds no whole one. The second range
      // ends 17 seconds into a period, so its tail must come from single challenges.
      for (std::int64_t edge : {-1, 0, 1}) {
        ranges.push_back({start + a * kPeriod + edge, start + b * kPeriod - edge});
        ranges.push_back({start + a * kPeriod + edge, start + b * kPeriod + 17});
      }
    }
  }
  // Far shorter than a period, so no stored total can serve.
  ranges.push_back({start + 5, start + 9});
  // The limits of the type stand for an open end. Rounding or adding near them could overflow, so
  // both are tried.
  ranges.push_back({std::numeric_limits<std::int64_t>::min(), start + kPeriod});
  ranges.push_back({start + kPeriod, std::numeric_limits<std::int64_t>::max()});
  for (const TimeRange& range : ranges) {
    KeyFiguresByCode expected;
    for (const FinishedChallenge& challenge : added) {
      // The half-open rule is written out here independently of the store, so that the two ways of
      // adding up check each other.
      if (challenge.finishedUtc < range.fromUtc || challenge.finishedUtc >= range.toUtc) continue;
      // A code enters the map only when a challenge in the range has it, so the store must not
      // return codes without figures there either.
      for (const auto& [code, figures] : challenge.keys) expected[code] += figures;
    }
    EXPECT_EQ(store->KeyTotals("taro", range), expected)
        << range.fromUtc - start << " .. " << range.toUtc - start;
  }
}

// The number given limits the challenges looked at, not the entries per key. Three take the ones
// at 300, 200 and 100, so 'd' at 50 is missing; one takes only that at 300, so 'b' is missing
// although older challenges have it.
TEST_F(HistoryStoreTest, RecentKeysAreTheLatestChallengesNewestFirst) {
  auto store = OpenStore();
  auto add = [&store](std::int64_t second, KeyFiguresByCode keys) {
    FinishedChallenge finished = NumberedChallenge(1, "taro");
    finished.finishedUtc = second;
    finished.keys = std::move(keys);
    return store->Add(finished);
  };
  const std::int64_t first = add(100, {{'a', {1, 0, 4}}, {'b', {1, 1, 6}}});
  // Stored before the middle one, so that the order of the ids differs from the order of the times
  // and sorting by id would fail.
  const std::int64_t latest = add(300, {{'a', {3, 0, 9}}});
  const std::int64_t middle = add(200, {{'b', {2, 0, 8}}, {'c', {1, 0, 2}}});
  add(50, {{'d', {1, 0, 1}}});  // older than the two asked for
  store->Add(NumberedChallenge(400, "hanako"));

  using Recent = std::map<std::uint8_t, std::vector<ChallengeKeyFigures>>;
  EXPECT_EQ(store->RecentKeys("taro", 3),
            (Recent{{'a', {{latest, 300, {3, 0, 9}}, {first, 100, {1, 0, 4}}}},
                    {'b', {{middle, 200, {2, 0, 8}}, {first, 100, {1, 1, 6}}}},
                    {'c', {{middle, 200, {1, 0, 2}}}}}));
  EXPECT_EQ(store->RecentKeys("taro", 1), (Recent{{'a', {{latest, 300, {3, 0, 9}}}}}));
  EXPECT_EQ(store->RecentKeys("taro", 0), Recent{});
}

TEST_F(HistoryStoreTest, DeletingAUserRemovesExactlyTheirEntries) {
  // abcdX and abcdY share the record file abcd.ZNP; their histories stay apart.
  auto store = OpenStore();
  // Odd numbers go to abcdX and even ones to abcdY, three challenges each.
  for (std::int64_t n = 1; n <= 6; ++n) store->Add(NumberedChallenge(n, n % 2 ? "abcdX" : "abcdY"));
  // Names are stored as BLOB, and SQLite never finds a TEXT equal to a BLOB: without the cast the
  // count would be 0.
  const std::int64_t keysOfY = AskDatabase(
      "SELECT count(*) FROM challenge_keys k JOIN challenges c ON c.id = k.challenge_id "
      "JOIN users u ON u.id = c.user_id WHERE u.name = CAST('abcdY' AS BLOB)");
  // With no keys for abcdY, the comparison after the deletion would prove nothing.
  ASSERT_GT(keysOfY, 0);

  store->DeleteUser("abcdX");
  EXPECT_EQ(store->Challenges("abcdX", TimeRange::Everything()).size(), 0u);
  EXPECT_EQ(store->KeyTotals("abcdX", TimeRange::Everything()), KeyFiguresByCode{});
  EXPECT_EQ(store->Challenges("abcdY", TimeRange::Everything()).size(), 3u);
  // The rows left are exactly those abcdY had before: the keys of abcdX went with their
  // challenges, and no others did.
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenge_keys"), keysOfY);
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM users"), 1);

  // A user registered again under the deleted name starts empty and counts from there.
  store->Add(NumberedChallenge(7, "abcdX"));
  EXPECT_EQ(store->Challenges("abcdX", TimeRange::Everything()).size(), 1u);
  // Deleting an unknown user changes nothing: abcdY's three challenges and the new one of abcdX
  // make 4.
  store->DeleteUser("nobody");
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenges"), 4);
}

// A choice outlives the store that kept it, as a choice of one run does the
// next run; each user has their own, a later one replaces it, and deleting
// the user removes it with their challenges.
TEST_F(HistoryStoreTest, ALessonChoiceIsKeptPerUserUntilReplacedOrTheUserIsDeleted) {
  const std::string yamada = "\x8e\x52\x93\x63";
  {
    auto store = OpenStore();
    EXPECT_EQ(store->LessonChoiceOf(yamada), std::nullopt);
    // This user has no challenge, so keeping the choice must itself create the user. Deleting them
    // at the end has to remove that row as well.
    store->KeepLessonChoice(yamada, {"kana", 15});
    store->KeepLessonChoice("taro", {"kana", 10});
    store->KeepLessonChoice("taro", {"romaji", 8});
    store->Add(NumberedChallenge(1, "taro"));
  }
  auto store = OpenStore();
  EXPECT_EQ(store->LessonChoiceOf(yamada), (StoredLessonChoice{"kana", 15}));
  EXPECT_EQ(store->LessonChoiceOf("taro"), (StoredLessonChoice{"romaji", 8}));
  EXPECT_EQ(store->LessonChoiceOf("Taro"), std::nullopt);

  store->DeleteUser("taro");
  EXPECT_EQ(store->LessonChoiceOf("taro"), std::nullopt);
  // The row left is the other user's; taro's two choices had shared a single row.
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM lesson_choices"), 1);
  // A user with a choice and no challenge goes as wholly.
  store->DeleteUser(yamada);
  EXPECT_EQ(store->LessonChoiceOf(yamada), std::nullopt);
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM users"), 0);
}

TEST_F(HistoryStoreTest, NamesDifferingOnlyInCaseOrTrailingBytesAreDifferentUsers) {
  auto store = OpenStore();
  // The length 5 keeps the NUL as part of the name. Built from the pointer alone, the string would
  // end before it and equal the first name.
  const std::string names[] = {"taro", "Taro", "taro ", std::string("taro\0", 5)};
  for (const std::string& name : names) store->Add(NumberedChallenge(1, name));
  for (const std::string& name : names) {
    // If two of the names were taken for one user, that user would have two challenges here.
    EXPECT_EQ(store->Challenges(name, TimeRange::Everything()).size(), 1u);
  }
}

TEST_F(HistoryStoreTest, TheDatabaseIsKeptInWriteAheadModeWithForeignKeys) {
  auto store = OpenStore();
  store->Add(NumberedChallenge(1, "taro"));
  // AskDatabase reads an integer, so the mode is compared inside SQL, where the answer is 1 or 0.
  // Write-ahead mode is recorded in the file, so this separate connection sees it too.
  EXPECT_EQ(AskDatabase("SELECT journal_mode = 'wal' FROM pragma_journal_mode"), 1);
  EXPECT_EQ(AskDatabase("PRAGMA user_version"), LatestSchemaVersion());
  // The check gives one row for each reference that leads nowhere, so 0 means that all hold.
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM pragma_foreign_key_check"), 0);
}

// Another connection holds the database's write lock while it lives.
class HeldElsewhere {
 public:
  explicit HeldElsewhere(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    // In write-ahead mode an exclusive transaction keeps other connections from writing but still
    // lets them read. The lock is taken here at once, before anything is written.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~HeldElsewhere() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  HeldElsewhere(const HeldElsewhere&) = delete;
  HeldElsewhere& operator=(const HeldElsewhere&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

// Another program holding the database waits the short busy time, no more.
TEST_F(HistoryStoreTest, ALockHeldElsewhereFailsTheStoreAfterAShortWaitAndLeavesNothingOfIt) {
  auto store = OpenStore();
  store->Add(NumberedChallenge(1, "taro"));
  {
    const HeldElsewhere lock(DatabasePath());
    EXPECT_THROW(store->Add(NumberedChallenge(2, "hanako")), HistoryError);
  }
  // hanako is new, so the failed store would have had to add a user as well as a challenge. A
  // count of 1 shows that no part of it stayed.
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM users"), 1);
  // The id is 2 and not 3: the failed store used none up.
  EXPECT_EQ(store->Add(NumberedChallenge(3, "hanako")), 2);
  EXPECT_EQ(store->Challenges("hanako", TimeRange::Everything()).size(), 1u);
}

// A removal that failed under another program's lock leaves no statement
// running that would keep the next store from being committed.
TEST_F(HistoryStoreTest, AFailedRemovalLetsTheNextStoresThrough) {
  auto store = OpenStore();
  store->Add(NumberedChallenge(1, "taro"));
  {
    const HeldElsewhere lock(DatabasePath());
    EXPECT_THROW(store->DeleteUser("taro"), HistoryError);
  }
  EXPECT_NO_THROW(store->Add(NumberedChallenge(2, "hanako")));
  EXPECT_EQ(store->Challenges("hanako", TimeRange::Everything()).size(), 1u);
  // The removal that failed before must now run from its beginning and succeed.
  store->DeleteUser("taro");
  EXPECT_TRUE(store->Challenges("taro", TimeRange::Everything()).empty());
}

TEST_F(HistoryStoreTest, AStoreThatCannotBeMadeSaysWhyAndSetsNothingAside) {
  // SQLite creates a missing file but not a missing directory, so this path cannot be opened even
  // for writing.
  const std::string path = Dir() + "/missing/" + kHistoryFileName;
  // The exception is caught by hand because its text is examined: it must name the path. FAIL is
  // reached only when nothing was thrown.
  try {
    HistoryStore::Open(path);
    FAIL() << "opened " << path;
  } catch (const HistoryError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
}

// A step is the lesson challenge that first expected a character; the
// other courses' challenges and a lesson stored later with an earlier time
// (the clock put back) count by their time.
TEST_F(HistoryStoreTest, LessonStepsAreTheFirstLessonsOfEachCharacter) {
  auto store = OpenStore();
  auto lesson = [](std::int64_t finished, std::initializer_list<std::uint8_t> codes,
                   Course course = Course::Lesson) {
    FinishedChallenge challenge;
    challenge.user = "taro";
    challenge.finishedUtc = finished;
    challenge.course = course;
    for (std::uint8_t code : codes) challenge.keys[code] = {3, 0, 9};
    return challenge;
  };
  store->Add(lesson(100, {'f', 'j'}));
  store->Add(lesson(200, {'f', 'j', 'd'}, Course::Vexla));
  store->Add(lesson(300, {'f', 'j', 'd', 'k'}));
  store->Add(lesson(400, {'f', 'j', 'd', 'k'}));
  store->Add(lesson(250, {'f', 'j', 's'}));
  EXPECT_EQ(store->LessonSteps("taro"),
            (std::vector<LessonStep>{{100, {'f', 'j'}}, {250, {'s'}}, {300, {'d', 'k'}}}));
  EXPECT_TRUE(store->LessonSteps("hanako").empty());
  store->DeleteUser("taro");
  EXPECT_TRUE(store->LessonSteps("taro").empty());
}

}  // namespace
}  // namespace tamoro
