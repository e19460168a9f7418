// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

using CoursesTest = EngineTest;

// Each fixed course has to load its own file, set a target of 40 and random order, and leave its
// menu item as the only one checked.
TEST_F(CoursesTest, FixedCourseLoadsItsFileFromTheStartDirectory) {
  struct Case {
    void (PracticeEngine::*command)();
    Course course;
    int item;
    const char* file;
  } cases[] = {{&PracticeEngine::CMCourse1, Course::Vexla, 305, "Vexla"},
               {&PracticeEngine::CMCourse2, Course::Lidra, 306, "Lidra"},
               {&PracticeEngine::CMCourse3, Course::Qorin, 307, "Qorin"}};
  for (const Case& c : cases) {
    // Every file contains its own name, so the first character of the loaded text tells which file
    // was read.
    dir.Write(c.file, c.file);
    testing::Arrange(engine, [&](PracticeState& s) {
      // Values no fixed course uses, so the 40 and the 1 checked below can only come from the
      // command.
      s.options.RandomOrder = 0;
      s.options.TargetCount = 7;
    });
    (engine.*c.command)();
    EXPECT_EQ(engine.CurrentCourse(), c.course);
    EXPECT_EQ(engine.Paths().PracticePath, dir.File(c.file));
    EXPECT_EQ(engine.Options().TargetCount, 40);
    EXPECT_EQ(engine.Options().RandomOrder, 1);
    EXPECT_TRUE(engine.Text().TextLoaded) << c.file;
    EXPECT_EQ(engine.Text().PracticeText[0], c.file[0]);
    for (int other : {305, 306, 307, 308}) {
      EXPECT_EQ(fakes.menu.IsChecked(other), other == c.item) << c.file << " " << other;
    }
  }
}

// The mark is set even when the file cannot be loaded, and choosing a marked course does nothing.
// The second command therefore shows no second message, leaves the target at 3 and does not load
// the file, although it exists by then.
TEST_F(CoursesTest, MarkedCourseIsNotLoadedAgainEvenAfterAFailure) {
  engine.CMCourse1();  // no Vexla file in the start directory
  EXPECT_EQ(engine.CurrentCourse(), Course::Vexla);
  EXPECT_EQ(engine.Options().TargetCount, 40);
  EXPECT_FALSE(engine.Text().TextLoaded);
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  dir.Write("Vexla", "abc");
  testing::Arrange(engine, [&](PracticeState& s) { s.options.TargetCount = 3; });
  engine.CMCourse1();
  EXPECT_FALSE(engine.Text().TextLoaded);
  EXPECT_EQ(engine.Options().TargetCount, 3);
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

// A start directory that already ends in a separator must not get another, or the path would
// become //Lidra.
TEST_F(CoursesTest, StartDirAtTheRootGetsNoDoubleSeparator) {
  testing::Arrange(engine, [&](PracticeState& s) { s.paths.StartDir = "/"; });
  engine.CMCourse2();
  EXPECT_EQ(engine.Paths().PracticePath, "/Lidra");
}

// The custom course changes only the count and the order, so the text and path from Qorin stay in
// use.
TEST_F(CoursesTest, CustomCourseKeepsTheLoadedText) {
  dir.Write("Qorin", "qqq");
  engine.CMCourse3();
  testing::Arrange(engine, [&](PracticeState& s) {
    // The count is free text: the leading blank is skipped and reading stops at the x, which gives
    // 12.
    s.options.CustomCount = " 12x";
    s.options.CustomRandom = 0;
  });
  engine.CMCustomCourse();
  EXPECT_EQ(engine.CurrentCourse(), Course::Custom);
  EXPECT_EQ(engine.Options().TargetCount, 12);
  EXPECT_EQ(engine.Options().RandomOrder, 0);
  EXPECT_EQ(engine.Paths().PracticePath, dir.File("Qorin"));
  EXPECT_TRUE(engine.Text().TextLoaded);

  testing::Arrange(engine, [&](PracticeState& s) { s.options.TargetCount = 99; });
  engine.CMCustomCourse();  // already marked: nothing changes
  EXPECT_EQ(engine.Options().TargetCount, 99);
}

// An empty answer stands for a cancelled dialog. The dialog was opened once, with the pattern *.*,
// but course and path stay as they were.
TEST_F(CoursesTest, CancelledFileDialogChangesNothing) {
  engine.MarkCourse(Course::Lidra);
  testing::Arrange(engine, [&](PracticeState& s) { s.paths.PracticePath = "before"; });
  fakes.fileChooser.answer.reset();
  engine.CMOpenPractice();
  EXPECT_EQ(engine.CurrentCourse(), Course::Lidra);
  EXPECT_EQ(engine.Paths().PracticePath, "before");
  EXPECT_EQ(fakes.fileChooser.patterns, std::vector<std::string>{"*.*"});
}

// The path, the custom course and its options are taken over even when the file is missing. Only
// the loaded text differs: the failed second round also drops the text that the first round had
// loaded.
TEST_F(CoursesTest, OpenedFileSwitchesToTheCustomCourseLoadedOrNot) {
  struct Case {
    const char* name;
    bool exists;
  } cases[] = {{"good.txt", true}, {"missing.txt", false}};
  for (const Case& c : cases) {
    // Marked again in each round, so the second one also has to leave a fixed course and does not
    // start from the custom one.
    engine.MarkCourse(Course::Vexla);
    testing::Arrange(engine, [&](PracticeState& s) {
      s.options.FileFilter = "*.txt";
      s.options.CustomCount = "30";
      s.options.CustomRandom = 0;
    });
    fakes.fileChooser.answer = c.exists ? dir.Write(c.name, "abc") : dir.File(c.name);
    engine.CMOpenPractice();
    EXPECT_EQ(fakes.fileChooser.patterns.back(), "*.txt");
    EXPECT_EQ(engine.Paths().PracticePath, dir.File(c.name));
    EXPECT_EQ(engine.Text().TextLoaded, c.exists) << c.name;
    EXPECT_EQ(engine.CurrentCourse(), Course::Custom) << c.name;
    EXPECT_EQ(engine.Options().TargetCount, 30);
    EXPECT_EQ(engine.Options().RandomOrder, 0);
  }
}

// Marking Course::None removes an existing mark, which returns the engine to the state it starts
// in.
TEST_F(CoursesTest, NoMarkIsNoCourse) {
  EXPECT_EQ(engine.CurrentCourse(), Course::None);
  engine.MarkCourse(Course::Qorin);
  engine.MarkCourse(Course::None);
  EXPECT_EQ(engine.CurrentCourse(), Course::None);
}

}  // namespace
}  // namespace tamoro::testing
