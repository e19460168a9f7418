// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The store of every finished challenge: one SQLite database in the start
// directory, kept per full user name. One connection per store, used from
// one thread; every finished challenge is one transaction. Times are UTC
// seconds since the epoch, challenge times ticks (tenths of a second), user
// names code page 932 bytes and file names file-system bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/challenge_measures.h"
#include "engine/finished_challenge.h"

namespace tamoro {

// The database's file name in the start directory.
inline constexpr char kHistoryFileName[] = "history.sqlite";

// A store that cannot be opened, read or written; what() is the database
// file's path and SQLite's reason.
class HistoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The challenges finished at fromUtc or later and before toUtc.
struct TimeRange {
  std::int64_t fromUtc = std::numeric_limits<std::int64_t>::min();
  std::int64_t toUtc = std::numeric_limits<std::int64_t>::max();

  static TimeRange Everything() { return {}; }
};

// One stored challenge without its per-character figures.
struct StoredChallenge {
  std::int64_t id = 0;  // grows with every stored challenge
  std::int64_t finishedUtc = 0;
  std::int32_t utcOffsetSeconds = 0;
  Course course = Course::None;
  std::string courseFile;
  std::int16_t targetCount = 0;
  bool randomOrder = true;
  std::uint16_t ticks = 0;
  std::int16_t wrongKeys = 0;
  std::uint32_t hits = 0;  // correct keystrokes, summed over the characters

  friend bool operator==(const StoredChallenge&, const StoredChallenge&) = default;
};

// The first and the last finish among some challenges, and the last one's offset.
struct ChallengeSpan {
  std::int64_t firstUtc = 0;
  std::int64_t lastUtc = 0;
  std::int32_t lastOffset = 0;
};

// A user's challenges of one course (and practice file) that finished on
// one local day (each on the clock of its own offset), added up as the
// store adds each: their count, first and last finish, and the spread of
// each measure, its rolling average taken over all of the course's
// challenges before.
struct StoredDay {
  std::int64_t day = 0;  // days since 1970-01-01, local
  Course course = Course::None;
  std::string courseFile;
  std::uint32_t count = 0;
  std::int64_t firstUtc = 0;
  std::int64_t lastUtc = 0;
  MeasureSpreads measures;

  friend bool operator==(const StoredDay&, const StoredDay&) = default;
};

// A step of a user's lessons: the characters their lessons first expected
// in the challenge that finished then.
struct LessonStep {
  std::int64_t firstUtc = 0;
  std::vector<std::uint8_t> codes;  // ascending

  friend bool operator==(const LessonStep&, const LessonStep&) = default;
};

// One character's figures in one stored challenge.
struct ChallengeKeyFigures {
  std::int64_t challengeId = 0;
  std::int64_t finishedUtc = 0;
  KeyFigures figures;

  friend bool operator==(const ChallengeKeyFigures&, const ChallengeKeyFigures&) = default;
};

// A user's choice of lesson: the path by the name the lessons give it and
// the target time per key in tenths of a second.
struct StoredLessonChoice {
  std::string path;
  int targetTenths = 0;

  friend bool operator==(const StoredLessonChoice&, const StoredLessonChoice&) = default;
};

// Every method throws HistoryError when the database fails (a full disk, a
// read-only file, a lock held longer than the short busy timeout).
class HistoryStore {
 public:
  struct Opened {
    std::unique_ptr<HistoryStore> store;
    // Where a database that could not be opened or failed its check was
    // moved (its name plus the local date and time); empty when none was.
    std::string setAsidePath;
  };

  // Opens the database at path, creating it or bringing its schema up to
  // date, and checks it. A file that is not a database, is damaged, or is
  // not a regular file is renamed aside and a new database started; nothing
  // is deleted. Throws HistoryError when no usable database can be had
  // (unreadable or read-only directory, full disk, a newer schema).
  static Opened Open(const std::string& path);

  // Opens the database at `path`, one that Open has opened and checked, for
  // reading only: a second connection, for a long read on a thread of its
  // own while the first goes on storing. Write-ahead logging keeps the two
  // apart: a read sees the history as it stood when the read began. Throws
  // HistoryError.
  static std::unique_ptr<HistoryStore> OpenToRead(const std::string& path);

  // Opens an existing history of this program's latest schema as OpenToRead
  // does, without checking it, so that a window can read while Open checks
  // the file on another connection; the reading connection can neither
  // change the file nor fold its log. nullptr when there is none, when it
  // must be brought up to date before it can be read, or when it cannot be
  // read now.
  static std::unique_ptr<HistoryStore> OpenToReadUnchecked(const std::string& path);

  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  const std::string& Path() const;

  // Stores one finished challenge in one transaction; returns its id.
  // Throws HistoryError, and then nothing of it is stored.
  std::int64_t Add(const FinishedChallenge& challenge);

  // Removes every challenge of the user, and the user's lesson choice.
  void DeleteUser(const std::string& user);

  // The user's lesson choice; nullopt when none was kept.
  std::optional<StoredLessonChoice> LessonChoiceOf(const std::string& user) const;

  // Keeps the user's lesson choice in place of the one before.
  void KeepLessonChoice(const std::string& user, const StoredLessonChoice& choice);

  // How many rows the reading methods below have skipped since the store
  // was opened, for holding a value outside the stored bounds
  // (history/stored_bounds.h): a time before 1970 or after 9999, a count
  // that does not fit its field.
  std::int64_t SkippedRows() const;

  // Frees the pages SQLite keeps cached, once what read them is gone; they
  // are read from the file again when needed.
  void ReleaseCache() const;

  // The user's challenges in the range, oldest first.
  std::vector<StoredChallenge> Challenges(const std::string& user, TimeRange range) const;

  // The span of the user's challenges in the range; nullopt without one.
  std::optional<ChallengeSpan> SpanOf(const std::string& user, TimeRange range) const;

  // How many of the user's challenges lie in the range, counted up to `limit`.
  std::int64_t CountOf(const std::string& user, TimeRange range, std::int64_t limit) const;

  // Hands each of the user's challenges in the range to `visit`, oldest
  // first, without holding them all.
  void VisitChallenges(const std::string& user, TimeRange range,
                       const std::function<void(const StoredChallenge&)>& visit) const;
  // The same until `visit` returns false; false when it did.
  bool VisitChallengesWhile(const std::string& user, TimeRange range,
                            const std::function<bool(const StoredChallenge&)>& visit) const;

  // The steps of the user's lessons, oldest first.
  std::vector<LessonStep> LessonSteps(const std::string& user) const;

  // The user's days from the local day `fromDay` on (days since
  // 1970-01-01), by day and then by their first finish.
  std::vector<StoredDay> Days(
      const std::string& user,
      std::int64_t fromDay = std::numeric_limits<std::int64_t>::min()) const;

  // The user's weeks of local days from Monday, each as a day of its
  // Monday, by week and then by their first finish.
  std::vector<StoredDay> Weeks(const std::string& user) const;

  // The figures of the user's latest `count` challenges of the course and
  // practice file finished before `beforeUtc`, oldest first.
  std::vector<ChallengeFigures> RecentFigures(
      const std::string& user, Course course, const std::string& courseFile, int count,
      std::int64_t beforeUtc = std::numeric_limits<std::int64_t>::max()) const;

  // The figures of one stored challenge, by character code.
  KeyFiguresByCode KeysOf(std::int64_t challengeId) const;

  // Per character code, the figures summed over the user's challenges in the range.
  KeyFiguresByCode KeyTotals(const std::string& user, TimeRange range) const;

  // Per character code, its figures in each of the user's latest
  // `challenges` challenges that expected it, newest first.
  std::map<std::uint8_t, std::vector<ChallengeKeyFigures>> RecentKeys(const std::string& user,
                                                                      int challenges) const;

 private:
  struct Connection;
  explicit HistoryStore(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace tamoro
