// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The days the store keeps added up, against the same challenges added up
// here from their own rows; and a chart's columns read from the days
// against those made from every challenge, where columns span a day or
// more and both can be drawn, from the start and from within a history.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "history/stored_course.h"
#include "history/stored_series.h"
#include "history/tests/history_fixture.h"
#include "progress/column_series.h"
#include "progress/time_range.h"

namespace tamoro {
namespace {

using ChallengeDaysTest = HistoryFixture;

constexpr std::int64_t kDay = 86400;
constexpr std::int32_t kJapan = 9 * 3600;
constexpr std::int64_t kStart = 1735657200;  // 2025-01-01 00:00 in Japan

struct Finish {
  std::int64_t utc;
  std::int32_t offset;
  Course course;
  const char* file;
  std::uint16_t ticks;
  std::int16_t wrong;
};

FinishedChallenge ChallengeOf(const Finish& finish) {
  FinishedChallenge challenge;
  challenge.user = "taro";
  challenge.finishedUtc = finish.utc;
  challenge.utcOffsetSeconds = finish.offset;
  challenge.course = finish.course;
  challenge.courseFile = finish.file;
  challenge.targetCount = 40;
  challenge.ticks = finish.ticks;
  challenge.wrongKeys = finish.wrong;
  challenge.keys = {{'a', {30, 0, 100}}, {'b', {10, std::uint32_t(finish.wrong), 50}}};
  return challenge;
}

struct HistoryCase {
  const char* what;
  std::vector<Finish> finishes;  // in the order they are stored
};

std::vector<HistoryCase> Cases() {
  std::vector<HistoryCase> cases = {
      {"one challenge", {{kStart + 3600, kJapan, Course::Vexla, "Vexla", 612, 3}}},
      // 1970-01-01, a Thursday: its week's Monday lies before the epoch.
      {"the first week of 1970",
       {{3600, 0, Course::Vexla, "Vexla", 500, 0}, {3 * kDay, 0, Course::Vexla, "Vexla", 450, 1}}},
      {"gaps of years",
       {{kStart - 15 * 365 * kDay, kJapan, Course::Vexla, "Vexla", 900, 9},
        {kStart, kJapan, Course::Vexla, "Vexla", 700, 5},
        {kStart + 3 * 365 * kDay, kJapan, Course::Vexla, "Vexla", 500, 0}}},
      // 23:50 and 00:10 in Japan fall on two days; then the clock moves to
      // New York, where 10:00 in Japan is 20:00 of the day before.
      {"offsets across midnight",
       {{kStart + 23 * 3600 + 3000, kJapan, Course::Lidra, "Lidra", 400, 1},
        {kStart + kDay + 600, kJapan, Course::Lidra, "Lidra", 420, 2},
        {kStart + kDay + 10 * 3600, -5 * 3600, Course::Lidra, "Lidra", 380, 0},
        {kStart + kDay + 11 * 3600, -5 * 3600, Course::Lidra, "Lidra", 390, 0}}},
      // A challenge stored after a later one of its course: the clock was put back.
      {"clock put back",
       {{kStart + 5 * kDay, kJapan, Course::Qorin, "Qorin", 600, 0},
        {kStart + 7 * kDay, kJapan, Course::Qorin, "Qorin", 500, 0},
        {kStart + 6 * kDay, kJapan, Course::Qorin, "Qorin", 550, 4},
        {kStart + 8 * kDay, kJapan, Course::Qorin, "Qorin", 450, 0}}},
  };
  HistoryCase perDay{"one a day", {}};
  for (int day = 0; day < 40; ++day)
    perDay.finishes.push_back({kStart + day * kDay + 20 * 3600, kJapan, Course::Vexla, "Vexla",
                               std::uint16_t(700 - 5 * day), std::int16_t(day % 4)});
  HistoryCase thousand{"a thousand in a day", {}};
  for (int i = 0; i < 1000; ++i)
    thousand.finishes.push_back({kStart + 3600 + 80 * i, kJapan, Course::Lidra, "Lidra",
                                 std::uint16_t(300 + i % 97), std::int16_t(i % 5)});
  HistoryCase courses{"several courses and files", {}};
  const std::pair<Course, const char*> kinds[] = {{Course::Vexla, "Vexla"},
                                                  {Course::Custom, "kana.txt"},
                                                  {Course::Lesson, ""},
                                                  {Course::Custom, "words.txt"}};
  for (int i = 0; i < 120; ++i) {
    const auto& [course, file] = kinds[(i * 7) % 4];
    courses.finishes.push_back({kStart + i * 5 * 3600, kJapan, course, file,
                                std::uint16_t(400 + (i * 37) % 200), std::int16_t(i % 3)});
  }
  cases.push_back(perDay);
  cases.push_back(thousand);
  cases.push_back(courses);
  return cases;
}

std::int64_t SameDay(std::int64_t day) { return day; }

// The days of `challenges` (oldest first), or with WeekOfDay the weeks,
// each course's rolling average summed here from its last ten values.
std::vector<StoredDay> DaysAddedUpHere(const std::vector<StoredChallenge>& challenges,
                                       std::int64_t (*grainOf)(std::int64_t) = SameDay) {
  using Key = std::tuple<std::int64_t, std::string, Course, std::string>;
  std::map<Key, StoredDay> days;
  std::map<std::pair<Course, std::string>, std::vector<ChallengeFigures>> before;
  for (const StoredChallenge& c : challenges) {
    std::vector<ChallengeFigures>& course = before[{c.course, c.courseFile}];
    course.push_back({c.targetCount, c.ticks, c.hits, std::uint32_t(c.wrongKeys)});
    const std::int64_t day = grainOf(LocalDayOf(c.finishedUtc, c.utcOffsetSeconds));
    StoredDay& stored =
        days[{day, std::string(StoredCourseName(c.course)), c.course, c.courseFile}];
    MeasureSpreads one;
    for (std::size_t m = 0; m < kMeasureCount; ++m) {
      const std::size_t first = course.size() > kRollingCount ? course.size() - kRollingCount : 0;
      double sum = 0;
      for (std::size_t k = first; k < course.size(); ++k) sum += MeasureOf(course[k], kMeasures[m]);
      const double value = MeasureOf(course.back(), kMeasures[m]);
      one[m] = {value, value, value, value, sum / double(course.size() - first)};
    }
    if (stored.count == 0) {
      stored = {day, c.course, c.courseFile, 1, c.finishedUtc, c.finishedUtc, one};
      continue;
    }
    ++stored.count;
    stored.lastUtc = c.finishedUtc;
    for (std::size_t m = 0; m < kMeasureCount; ++m)
      stored.measures[m] = {std::min(stored.measures[m].low, one[m].low),
                            std::max(stored.measures[m].high, one[m].high),
                            stored.measures[m].first, one[m].last, one[m].rolling};
  }
  std::vector<StoredDay> added;
  for (const auto& [key, day] : days) added.push_back(day);
  std::stable_sort(added.begin(), added.end(), [](const StoredDay& a, const StoredDay& b) {
    return std::pair(a.day, a.firstUtc) < std::pair(b.day, b.firstUtc);
  });
  return added;
}

std::string Label(Course course, const std::string& file) {
  return std::string(StoredCourseName(course)) + ":" + file;
}

// The columns of `challenges` (oldest first) from `since` on, each added
// here, each rolling average taking in the course's challenges before.
ColumnSeries EachAddedHere(const std::vector<StoredChallenge>& challenges, std::int64_t since,
                           const ColumnLayout& layout) {
  ColumnSeries series(layout);
  std::map<std::string, std::vector<ChallengeFigures>> before;
  for (const StoredChallenge& c : challenges) {
    const std::string course = Label(c.course, c.courseFile);
    const ChallengeFigures figures{c.targetCount, c.ticks, c.hits, std::uint32_t(c.wrongKeys)};
    if (c.finishedUtc < since) {
      before[course].push_back(figures);
      continue;
    }
    if (auto earlier = before.find(course); earlier != before.end()) {
      std::vector<ChallengeFigures>& last = earlier->second;
      last.erase(last.begin(), last.end() - std::min<std::ptrdiff_t>(last.size(), 9));
      series.Continue(course, last);
      before.erase(earlier);
    }
    series.Add({c.finishedUtc, c.utcOffsetSeconds, course, c.targetCount, c.randomOrder, c.ticks,
                std::uint32_t(c.wrongKeys), c.hits});
  }
  return series;
}

// A chart from `since` to the last challenge at one column per day, per 3
// days, per week and per 10 days, read as the days (or weeks) the store
// keeps and read challenge by challenge, against the challenges added up
// here.
void ExpectSameColumns(const HistoryStore& store, const std::vector<StoredChallenge>& challenges,
                       std::int64_t since, const std::string& what) {
  const std::int64_t from = std::max(since, challenges.front().finishedUtc);
  const std::int64_t to = std::max(challenges.back().finishedUtc, from + 1);
  for (std::int64_t daysPerColumn : {1, 3, 7, 10}) {
    const int columns = int(std::max<std::int64_t>((to - from) / (daysPerColumn * kDay), 1)) + 1;
    const ColumnLayout layout{from, std::max(to, from + (columns - 1) * daysPerColumn * kDay),
                              columns, kJapan};
    ASSERT_TRUE(layout.ByDay()) << what;
    ASSERT_EQ(layout.ByWeek(), daysPerColumn >= 7) << what;
    const ColumnSeries expected = EachAddedHere(challenges, since, layout);
    for (bool byDay : {true, false}) {
      ColumnSeries read(layout);
      AddStoredSeries(store, "taro", since, byDay, Label, read);
      const std::string how = what + (byDay ? " by day" : " each");
      ASSERT_EQ(read.Count(), expected.Count()) << how;
      for (Measure measure : kMeasures) {
        const auto& want = expected.Of(measure);
        const auto& got = read.Of(measure);
        ASSERT_EQ(got.size(), want.size()) << how;
        for (std::size_t k = 0; k < got.size(); ++k) {
          EXPECT_EQ(got[k].course, want[k].course) << how;
          EXPECT_EQ(got[k].columns, want[k].columns) << how << " " << got[k].course;
        }
      }
    }
  }
}

TEST_F(ChallengeDaysTest, DaysEqualTheirChallengesAddedUp) {
  for (const HistoryCase& c : Cases()) {
    std::filesystem::remove(DatabasePath());
    auto store = OpenStore();
    for (const Finish& finish : c.finishes) store->Add(ChallengeOf(finish));
    const std::vector<StoredChallenge> challenges =
        store->Challenges("taro", TimeRange::Everything());
    ASSERT_EQ(challenges.size(), c.finishes.size()) << c.what;
    EXPECT_EQ(store->Days("taro"), DaysAddedUpHere(challenges)) << c.what;
    EXPECT_EQ(store->Weeks("taro"), DaysAddedUpHere(challenges, WeekOfDay)) << c.what;
    // From the start, and from within the history: the first challenge
    // that is not the first, and a moment after it.
    ExpectSameColumns(*store, challenges, kBeginningOfTime, c.what);
    const StoredChallenge& second = challenges[std::min<std::size_t>(challenges.size() - 1, 1)];
    const StoredChallenge& middle = challenges[challenges.size() / 2];
    for (std::int64_t since : {second.finishedUtc, middle.finishedUtc, middle.finishedUtc + 1})
      ExpectSameColumns(*store, challenges, since,
                        std::string(c.what) + " from " + std::to_string(since));
  }
}

// A day row another program or a damaged disk wrote is left out as a
// whole and counted; the good day beside it is read.
TEST_F(ChallengeDaysTest, DayRowsOutsideTheStoredBoundsAreSkippedAndCounted) {
  struct Case {
    const char* name;
    const char* set;  // applied to the later day's row
  } cases[] = {
      {"a day long before 1970", "day = -4611686018427387904"},
      {"a day after 9999", "day = 2932898"},
      {"no challenge", "count = 0"},
      {"a count beyond 32 bits", "count = 4294967296"},
      {"a first finish after the last", "first_utc = last_utc + 1"},
      {"a last finish after 9999", "last_utc = 253402300800"},
      {"a huge measure", "speed_high = 1e300"},
      {"an infinite measure", "seconds_low = 1e999"},
      {"a negative measure", "accuracy_rolling = -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(DatabasePath());
    {
      auto store = OpenStore();
      store->Add(ChallengeOf({kStart, kJapan, Course::Vexla, "Vexla", 400, 1}));
      store->Add(ChallengeOf({kStart + 3 * kDay, kJapan, Course::Vexla, "Vexla", 300, 0}));
    }
    ChangeDatabase(std::string("UPDATE challenge_days SET ") + c.set +
                   " WHERE first_utc = " + std::to_string(kStart + 3 * kDay));
    auto store = OpenStore();
    const std::vector<StoredDay> days = store->Days("taro");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days.front().firstUtc, kStart);
    EXPECT_EQ(store->SkippedRows(), 1);
  }
}

TEST_F(ChallengeDaysTest, AnOlderHistoryGetsItsDaysAndWeeksWhenItOpens) {
  std::filesystem::copy_file(std::string(TAMORO_HISTORY_FIXTURES) + "/history-v2.sqlite",
                             DatabasePath());
  auto store = OpenStore();
  for (const std::string user : {"\x8e\x52\x93\x63", "hanako"}) {
    const std::vector<StoredChallenge> challenges =
        store->Challenges(user, TimeRange::Everything());
    ASSERT_FALSE(challenges.empty());
    EXPECT_EQ(store->Days(user), DaysAddedUpHere(challenges)) << user;
    EXPECT_EQ(store->Weeks(user), DaysAddedUpHere(challenges, WeekOfDay)) << user;
  }
  // Its lessons' steps as well: each user's first lesson.
  for (const std::string user : {"\x8e\x52\x93\x63", "hanako"}) {
    const std::vector<LessonStep> steps = store->LessonSteps(user);
    ASSERT_FALSE(steps.empty()) << user;
    EXPECT_EQ(steps.front().firstUtc,
              store->Challenges(user, TimeRange::Everything()).front().finishedUtc)
        << user;
  }
}

TEST_F(ChallengeDaysTest, RecentFiguresAreTheCoursesLatestOldestFirst) {
  auto store = OpenStore();
  for (std::uint16_t ticks = 100; ticks <= 150; ticks += 10) {
    store->Add(ChallengeOf({kStart + ticks, kJapan, Course::Vexla, "Vexla", ticks, 0}));
    store->Add(ChallengeOf({kStart + ticks + 1, kJapan, Course::Lidra, "Lidra", 999, 0}));
  }
  std::vector<std::uint32_t> ticks;
  for (const ChallengeFigures& figures : store->RecentFigures("taro", Course::Vexla, "Vexla", 3))
    ticks.push_back(figures.ticks);
  EXPECT_EQ(ticks, (std::vector<std::uint32_t>{130, 140, 150}));
  EXPECT_TRUE(store->RecentFigures("hanako", Course::Vexla, "Vexla", 3).empty());
}

}  // namespace
}  // namespace tamoro
