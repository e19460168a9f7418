// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/cp932.h"
#include "engine/course.h"
#include "engine/tests/engine_fixture.h"
#include "engine/verdict_texts.h"

namespace tamoro::testing {
namespace {

// What a new row must agree with: its own command, stored name and column;
// a column the record file holds; place texts only where there are best
// times to rank; band texts that exist.
TEST(CourseTable, EveryRowIsWholeAndDistinct) {
  std::set<Course> courses;
  std::set<int> commands;
  std::set<std::string> storedNames;
  std::set<int> columns;
  for (const CourseRow& row : CourseRows()) {
    const std::string name = row.storedName;
    EXPECT_NE(row.course, Course::None) << name;
    EXPECT_TRUE(courses.insert(row.course).second) << name;
    EXPECT_TRUE(commands.insert(row.command).second) << name;
    EXPECT_TRUE(storedNames.insert(name).second) << name;
    EXPECT_TRUE(TryCp932FromUtf8(row.menuText).has_value()) << name;
    EXPECT_TRUE(TryCp932FromUtf8(row.label).has_value()) << name;
    EXPECT_EQ(std::string(row.label).find('&'), std::string::npos) << name;
    EXPECT_NE(row.choose, nullptr) << name;
    EXPECT_EQ(CourseRowOf(row.course), &row) << name;
    EXPECT_EQ(CourseRowNamed(name), &row) << name;
    if (row.statsColumn != kNoStatsColumn) {
      EXPECT_TRUE(row.statsColumn >= 0 && row.statsColumn < kStatsColumns) << name;
      EXPECT_TRUE(columns.insert(row.statsColumn).second) << name;
    }
    EXPECT_EQ(row.verdicts.placeName != nullptr, row.statsColumn != kNoStatsColumn) << name;
    for (const BandOverride& band : row.verdicts.bandOverrides) {
      EXPECT_TRUE(band.band >= 0 && band.band < kBandCount) << name;
    }
  }
  EXPECT_EQ(CourseRowOf(Course::None), nullptr);
  EXPECT_EQ(CourseRowNamed("nosuchcourse"), nullptr);
  EXPECT_EQ(CourseColumn(Course::None), kNoStatsColumn);
}

// Each course's menu command makes it the course in force, shown by its
// mark alone, stored under its name, and counted in its column.
TEST(CourseTable, ChoosingARowMarksThatCourseAlone) {
  FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  fakes.lessons.chosen = {LessonTexts::Lesson{"fjfj", ""}};  // the lesson dialog is confirmed
  for (const CourseRow& row : CourseRows()) {
    (engine.*row.choose)();
    EXPECT_EQ(engine.CurrentCourse(), row.course) << row.storedName;
    for (const CourseRow& other : CourseRows()) {
      EXPECT_EQ(fakes.menu.IsChecked(other.command), &other == &row)
          << row.storedName << " " << other.storedName;
    }
    EXPECT_EQ(engine.SettingsToStore().course, row.course) << row.storedName;
    EXPECT_EQ(CourseColumn(engine.CurrentCourse()), row.statsColumn) << row.storedName;
  }
}

}  // namespace
}  // namespace tamoro::testing
