// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/progress_feed.h"

#include <QFile>

#include <algorithm>
#include <limits>

#include "engine/course.h"
#include "ui/pictures/artwork.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

// Turns the current user's stored history into the challenges and key totals that a progress view
// shows. Load and LoadKeys ask the engine for the user on each call, so a reload after a change of
// user reads the new user's figures. Both query from the given time with no upper bound, and both
// give an empty list when there is no user or the history cannot be read.
TimeRange From(std::int64_t sinceUtc) {
  return {sinceUtc, std::numeric_limits<std::int64_t>::max()};
}

constexpr const char* kNotRead = "the history cannot be read";

}  // namespace

std::string CourseLabel(Course course, const std::string& courseFile) {
  const CourseRow* row = CourseRowOf(course);
  if (!row) return "コースなし";
  std::string name = row->menuText;
  // The menu text is cut before its mnemonic: "Name(&N)" gives "Name". Without "(&" find returns
  // npos and the whole text stays.
  name = name.substr(0, name.find("(&"));
  // The file name is added only for a course whose row names no practice file of its own.
  if (!row->practiceFile && !courseFile.empty())
    name += ": " + QFile::decodeName(QByteArray::fromStdString(courseFile)).toStdString();
  return name;
}

ProgressChallenge ProgressChallengeOf(const StoredChallenge& stored) {
  ProgressChallenge challenge;
  challenge.finishedUtc = stored.finishedUtc;
  challenge.utcOffset = stored.utcOffsetSeconds;
  challenge.course = CourseLabel(stored.course, stored.courseFile);
  challenge.targetCount = stored.targetCount;
  challenge.randomOrder = stored.randomOrder;
  challenge.ticks = stored.ticks;
  // A negative count becomes 0 before the cast; -1 would otherwise turn into 4294967295.
  challenge.wrongKeys = std::uint32_t(std::max<std::int16_t>(stored.wrongKeys, 0));
  challenge.hits = stored.hits;
  return challenge;
}

ProgramProgressFeed::ProgramProgressFeed(const PracticeEngine& engine,
                                         StartDirectoryHistory& history, CalendarClock& clock,
                                         MessageBoxes& messages)
    : engine_(engine), history_(history), clock_(clock), messages_(messages) {}

ProgressData ProgramProgressFeed::Load(std::int64_t sinceUtc) {
  const std::string& user = engine_.Statistics().CurrentUser;
  ProgressData data;
  // The converted name is for showing; the query below uses the user's bytes as the engine holds
  // them.
  data.user = FromCp932(user).toStdString();
  if (user.empty()) return data;
  if (!history_.Use(kNotRead, [&](HistoryStore& store) {
        for (const StoredChallenge& stored : store.Challenges(user, From(sinceUtc)))
          data.challenges.push_back(ProgressChallengeOf(stored));
      })) {
    // Rows may already have been added when the read fails, so a partial list is dropped rather
    // than shown as the full history.
    data.challenges.clear();
  }
  return data;
}

std::vector<KeyTotal> ProgramProgressFeed::LoadKeys(std::int64_t sinceUtc) {
  const std::string& user = engine_.Statistics().CurrentUser;
  std::vector<KeyTotal> totals;
  if (user.empty()) return totals;
  if (!history_.Use(kNotRead, [&](HistoryStore& store) {
        for (const auto& [code, figures] : store.KeyTotals(user, From(sinceUtc)))
          totals.push_back({code, figures.hits, figures.misses, figures.hitTicks});
      })) {
    // As in Load, totals gathered before a failure are discarded.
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
