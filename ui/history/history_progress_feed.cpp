// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history/history_progress_feed.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <limits>

#include "engine/course.h"
#include "ui/pictures/artwork.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

TimeRange From(std::int64_t sinceUtc) {
  return {sinceUtc, std::numeric_limits<std::int64_t>::max()};
}

constexpr const char* kNotRead = "the history cannot be read";

}  // namespace

std::string CourseLabel(Course course, const std::string& courseFile) {
  const CourseRow* row = CourseRowOf(course);
  if (!row) return "コースなし";
  std::string name = row->label;
  if (!row->practiceFile && !courseFile.empty())
    name += ": " + QFile::decodeName(QByteArray::fromStdString(courseFile)).toStdString();
  return name;
}

ProgressChallenge ProgressChallengeOf(const StoredChallenge& stored) {
  return ProgressChallengeOf(stored, CourseLabel(stored.course, stored.courseFile));
}

ProgressChallenge ProgressChallengeOf(const FinishedChallenge& finished) {
  StoredChallenge stored;
  stored.finishedUtc = finished.finishedUtc;
  stored.utcOffsetSeconds = finished.utcOffsetSeconds;
  stored.course = finished.course;
  stored.courseFile = finished.courseFile;
  stored.targetCount = finished.targetCount;
  stored.randomOrder = finished.randomOrder;
  stored.ticks = finished.ticks;
  stored.wrongKeys = finished.wrongKeys;
  for (const auto& [code, figures] : finished.keys) stored.hits += figures.hits;
  return ProgressChallengeOf(stored);
}

ProgressChallenge ProgressChallengeOf(const StoredChallenge& stored, const std::string& course) {
  ProgressChallenge challenge;
  challenge.finishedUtc = stored.finishedUtc;
  challenge.utcOffset = stored.utcOffsetSeconds;
  challenge.course = course;
  challenge.targetCount = stored.targetCount;
  challenge.randomOrder = stored.randomOrder;
  challenge.ticks = stored.ticks;
  challenge.wrongKeys = std::uint32_t(std::max<std::int16_t>(stored.wrongKeys, 0));
  challenge.hits = stored.hits;
  return challenge;
}

ProgramProgressFeed::ProgramProgressFeed(const PracticeEngine& engine,
                                         StartDirectoryHistory& history, CalendarClock& clock,
                                         MessageBoxes& messages)
    : engine_(engine), history_(history), clock_(clock), messages_(messages) {}

std::string ProgramProgressFeed::User() {
  return FromCp932(engine_.Statistics().CurrentUser).toStdString();
}

bool ProgramProgressFeed::ReadsAtOnce() { return history_.OpensAtOnce(); }

std::optional<ProgressFeed::Span> ProgramProgressFeed::SpanFrom(std::int64_t sinceUtc) {
  const std::string& user = engine_.Statistics().CurrentUser;
  std::optional<ChallengeSpan> span;
  if (user.empty() ||
      !history_.Use(kNotRead,
                    [&](HistoryStore& store) { span = store.SpanOf(user, From(sinceUtc)); }) ||
      !span)
    return std::nullopt;
  return Span{span->firstUtc, span->lastUtc, span->lastOffset};
}

namespace {

// The labels of the courses met so far, so that a long history makes each once.
class CourseLabels {
 public:
  const std::string& Of(Course course, const std::string& courseFile) {
    for (const Known& known : known_)
      if (known.course == course && known.courseFile == courseFile) return known.label;
    known_.push_back({course, courseFile, CourseLabel(course, courseFile)});
    return known_.back().label;
  }

 private:
  struct Known {
    Course course;
    std::string courseFile;
    std::string label;
  };
  std::deque<Known> known_;
};

// The days of the user, then each course's latest challenges for the
// rolling averages of challenges still to come.
void AddDays(const HistoryStore& store, const std::string& user, ColumnSeries& series) {
  CourseLabels labels;
  std::vector<std::pair<Course, std::string>> courses;
  for (const StoredDay& day : store.Days(user)) {
    series.AddDay({labels.Of(day.course, day.courseFile), day.day, day.count, day.firstUtc,
                   day.lastUtc, day.measures});
    const std::pair<Course, std::string> key{day.course, day.courseFile};
    if (std::find(courses.begin(), courses.end(), key) == courses.end()) courses.push_back(key);
  }
  for (const auto& [course, file] : courses)
    series.Continue(labels.Of(course, file),
                    store.RecentFigures(user, course, file, int(kRollingCount) - 1));
}

}  // namespace

void ProgramProgressFeed::Load(std::int64_t sinceUtc, bool byDay, ColumnSeries& series) {
  const std::string& user = engine_.Statistics().CurrentUser;
  if (user.empty()) return;
  history_.Use(kNotRead, [&](HistoryStore& store) {
    if (byDay) {
      AddDays(store, user, series);
      return;
    }
    CourseLabels labels;
    ProgressChallenge challenge;
    store.VisitChallenges(user, From(sinceUtc), [&](const StoredChallenge& stored) {
      challenge = ProgressChallengeOf(stored, labels.Of(stored.course, stored.courseFile));
      series.Add(challenge);
    });
  });
}

namespace {

// The challenges of `user` from `sinceUtc` on, read from the database at
// `database` (empty when the history cannot be used) through a connection
// of the caller's thread.
ChallengeSource StoredChallenges(std::string database, std::string user, std::int64_t sinceUtc) {
  return [=](const std::function<bool(const ProgressChallenge&)>& add) -> const char* {
    if (database.empty()) return kNotRead;
    try {
      const std::unique_ptr<HistoryStore> store = HistoryStore::OpenToRead(database);
      CourseLabels labels;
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
  std::string database;
  history_.Use(kNotRead, [&database](HistoryStore& store) { database = store.Path(); });
  exports_.Start(path, StoredChallenges(database, engine_.Statistics().CurrentUser, sinceUtc),
                 std::move(done));
}

CourseSteps ProgramProgressFeed::LessonSteps() {
  const std::string& user = engine_.Statistics().CurrentUser;
  CourseSteps steps{CourseLabel(Course::Lesson, ""), {}};
  if (user.empty()) return steps;
  history_.Use(kNotRead, [&](HistoryStore& store) {
    for (const LessonStep& step : store.LessonSteps(user))
      steps.steps.push_back({step.firstUtc, std::string(step.codes.begin(), step.codes.end())});
  });
  return steps;
}

std::vector<KeyTotal> ProgramProgressFeed::LoadKeys(std::int64_t sinceUtc) {
  const std::string& user = engine_.Statistics().CurrentUser;
  std::vector<KeyTotal> totals;
  if (user.empty()) return totals;
  if (!history_.Use(kNotRead, [&](HistoryStore& store) {
        for (const auto& [code, figures] : store.KeyTotals(user, From(sinceUtc)))
          totals.push_back({code, figures.hits, figures.misses, figures.hitTicks});
      })) {
    totals.clear();
  }
  return totals;
}

std::int64_t ProgramProgressFeed::NowUtc() { return clock_.NowSeconds(); }

QPixmap ProgramProgressFeed::KeyboardPicture(qreal devicePixelRatio) {
  return Picture(QStringLiteral("BITMAP_KEYBORD"), devicePixelRatio);
}

void ProgramProgressFeed::Warn(const QString& text) {
  messages_.Show(ToCp932(text).value_or(std::string()));
}

}  // namespace tamoro
