// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history/history_progress_feed.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/course.h"
#include "ui/pictures/artwork.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

// Answers the progress windows from the current user's stored challenges, converted to the types
// those windows take. Reads for a window go through StartDirectoryHistory::Use, where a
// HistoryError is caught; the CSV export opens a connection of its own instead and tells a failure
// by its return value. The user is taken from the engine at each call. From gives a range with no
// upper end, so a query covers everything since sinceUtc.
TimeRange From(std::int64_t sinceUtc) {
  return {sinceUtc, std::numeric_limits<std::int64_t>::max()};
}

constexpr const char* kNotRead = "the history cannot be read";

}  // namespace

std::string CourseLabel(Course course, const std::string& courseFile) {
  const CourseRow* row = CourseRowOf(course);
  if (!row) return "コースなし";
  std::string name = row->label;
  // Only a course without a practice file of its own gets the loaded file's name added. The name
  // is decoded from the file system's encoding and joined as UTF-8.
  if (!row->practiceFile && !courseFile.empty())
    name += ": " + QFile::decodeName(QByteArray::fromStdString(courseFile)).toStdString();
  return name;
}

ProgressChallenge ProgressChallengeOf(const FinishedChallenge& finished) {
  // Goes through StoredChallenge so that a challenge just finished is converted by the same
  // overload as one read from the database.
  StoredChallenge stored;
  stored.finishedUtc = finished.finishedUtc;
  stored.utcOffsetSeconds = finished.utcOffsetSeconds;
  stored.course = finished.course;
  stored.courseFile = finished.courseFile;
  stored.targetCount = finished.targetCount;
  stored.randomOrder = finished.randomOrder;
  stored.ticks = finished.ticks;
  stored.wrongKeys = finished.wrongKeys;
  // The total is summed from the keys: 30 hits on one and 12 on another add 42.
  for (const auto& [code, figures] : finished.keys) stored.hits += figures.hits;
  return ProgressChallengeOf(stored, CourseLabel(stored.course, stored.courseFile));
}

std::vector<KeyTotal> KeyTotalsOf(const FinishedChallenge& finished) {
  std::vector<KeyTotal> keys;
  for (const auto& [code, figures] : finished.keys)
    keys.push_back({code, figures.hits, figures.misses, figures.hitTicks});
  return keys;
}

ProgramProgressFeed::ProgramProgressFeed(const PracticeEngine& engine,
                                         StartDirectoryHistory& history, CalendarClock& clock,
                                         MessageBoxes& messages)
    : engine_(engine), history_(history), clock_(clock), messages_(messages) {}

std::string ProgramProgressFeed::User() {
  // The engine holds the name in code page 932 and the window gets UTF-8. The queries below pass
  // the engine's bytes unconverted, so this result is not a key for them.
  return FromCp932(engine_.Statistics().CurrentUser).toStdString();
}

// When this is false, the call has also begun opening the database.
bool ProgramProgressFeed::ReadsAtOnce() { return history_.OpensAtOnce(); }

std::optional<ProgressFeed::Span> ProgramProgressFeed::SpanFrom(std::int64_t sinceUtc) {
  const std::string& user = engine_.Statistics().CurrentUser;
  std::optional<ChallengeSpan> span;
  std::int64_t count = 0;
  // The order matters: an empty user stops before the history is opened, and span is looked at
  // only after Use has filled it. A user with no challenges in the range ends here too, without
  // being counted.
  if (user.empty() ||
      !history_.Use(kNotRead,
                    [&](const HistoryStore& store) {
                      span = store.SpanOf(user, From(sinceUtc));
                      if (span) count = store.CountOf(user, From(sinceUtc), kManyChallenges);
                    }) ||
      !span)
    return std::nullopt;
  return Span{span->firstUtc, span->lastUtc, span->lastOffset, count};
}

void ProgramProgressFeed::Load(std::int64_t sinceUtc, bool byDay, ColumnSeries& series) {
  const std::string& user = engine_.Statistics().CurrentUser;
  if (user.empty()) return;
  history_.Use(kNotRead, [&](const HistoryStore& store) {
    AddStoredSeries(store, user, sinceUtc, byDay, CourseLabel, series);
  });
  // The window keeps what it read: the pages cached for it would only stay
  // until it closes (half a MiB at 100,000 challenges; 0.2 ms to free).
  history_.ReleaseMemory();
}

namespace {

// The challenges of `user` from `sinceUtc` on, read from the database at
// `database` (empty when the history cannot be used) through a connection
// of the caller's thread.
ChallengeSource StoredChallenges(std::string database, std::string user, std::int64_t sinceUtc) {
  // Captures copies, since the source runs on the export's thread after this function has
  // returned. It gives nullptr for success, else a string literal, which stays valid on whichever
  // thread reads it.
  return [=](const std::function<bool(const ProgressChallenge&)>& add) -> const char* {
    if (database.empty()) return kNotRead;
    try {
      // Opened inside the call, so the connection belongs to the thread that uses it and the
      // window's own store is left alone.
      const std::unique_ptr<HistoryStore> store = HistoryStore::OpenToRead(database);
      CourseNames labels(CourseLabel);
      store->VisitChallengesWhile(user, From(sinceUtc), [&](const StoredChallenge& stored) {
        return add(ProgressChallengeOf(stored, labels.Of(stored.course, stored.courseFile)));
      });
    } catch (const HistoryError& error) {
      std::fprintf(stderr, "tamoro: %s: %s\n", kNotRead, error.what());
      return kNotRead;
    }
    return nullptr;
  };
}

}  // namespace

void ProgramProgressFeed::ExportCsv(std::int64_t sinceUtc, const std::string& path,
                                    std::function<void(const StoreOutcome&)> done) {
  // The export reads the checked database: its check's verdict is waited for.
  std::string database;
  // Without a store the path stays empty; the export is started all the same, and its source then
  // returns kNotRead.
  if (const HistoryStore* store = history_.Opened()) database = store->Path();
  exports_.Start(path, StoredChallenges(database, engine_.Statistics().CurrentUser, sinceUtc),
                 std::move(done));
}

CourseSteps ProgramProgressFeed::LessonSteps() {
  const std::string& user = engine_.Statistics().CurrentUser;
  // The label is set before the user is checked, so even an answer without steps names its course.
  CourseSteps steps{CourseLabel(Course::Lesson, ""), {}};
  if (user.empty()) return steps;
  history_.Use(kNotRead, [&](const HistoryStore& store) {
    for (const LessonStep& step : store.LessonSteps(user))
      steps.steps.push_back({step.firstUtc, std::string(step.codes.begin(), step.codes.end())});
  });
  return steps;
}

std::vector<KeyTotal> ProgramProgressFeed::LoadKeys(std::int64_t sinceUtc) {
  const std::string& user = engine_.Statistics().CurrentUser;
  std::vector<KeyTotal> totals;
  if (user.empty()) return totals;
  if (!history_.Use(kNotRead, [&](const HistoryStore& store) {
        for (const auto& [code, figures] : store.KeyTotals(user, From(sinceUtc)))
          totals.push_back({code, figures.hits, figures.misses, figures.hitTicks});
      })) {
    // A failed read gives no totals at all, never part of them.
    totals.clear();
  }
  return totals;
}

std::int64_t ProgramProgressFeed::NowUtc() { return clock_.NowSeconds(); }

QPixmap ProgramProgressFeed::KeyboardPicture(qreal devicePixelRatio) {
  return Picture(QStringLiteral("BITMAP_KEYBORD"), devicePixelRatio);
}

void ProgramProgressFeed::Warn(const QString& text) {
  // The message boxes take code page 932, so the window's text is converted first.
  messages_.Show(ToCp932(text).value_or(std::string()));
}

}  // namespace tamoro
