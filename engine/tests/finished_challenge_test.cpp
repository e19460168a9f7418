// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the engine hands the history at a finish.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/record_file.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

// Challenges in text order over the letters A..Z.
class FinishedChallengeTest : public EngineTest {
 protected:
  void LoadLetters(std::int16_t target) { LoadText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", target); }
};

TEST_F(FinishedChallengeTest, AFinishStoresOneEntryWithTheChallengesOwnFigures) {
  LoadLetters(20);
  fakes.clock.seconds = 1'798'761'600;
  fakes.clock.offset = -3 * 3600 - 1800;
  testing::Arrange(engine, [](PracticeState& s) {
    s.statistics.CurrentUser = "\x8e\x52\x93\x63\x91\xbe\x98\x59";  // 山田太郎, longer than four
    s.statistics.StatsTable[CharRow('A')] = {7, 8, 9};              // earlier challenges' figures
  });
  engine.WMChar(' ');
  for (int i = 0; i < 3; ++i) engine.WMTimer();
  engine.WMChar('A');
  engine.WMChar('x');
  engine.WMChar('y');
  for (int i = 0; i < 2; ++i) engine.WMTimer();
  TypeCorrectly(18);
  EXPECT_TRUE(fakes.history.stored.empty()) << "stored before the finish";
  TypeCorrectly(1);  // T, the 20th

  ASSERT_EQ(fakes.history.stored.size(), 1u);
  const FinishedChallenge& stored = fakes.history.stored[0];
  FinishedChallenge expected;
  expected.finishedUtc = 1'798'761'600;
  expected.utcOffsetSeconds = -3 * 3600 - 1800;
  expected.user = "\x8e\x52\x93\x63\x91\xbe\x98\x59";
  expected.course = Course::None;
  expected.courseFile = "practice.txt";
  expected.targetCount = 20;
  expected.randomOrder = false;
  expected.ticks = 5;
  expected.wrongKeys = 2;
  expected.keys = {{'A', {1, 0, 3}}, {'B', {1, 2, 2}}};
  for (char c = 'C'; c <= 'T'; ++c) expected.keys[static_cast<std::uint8_t>(c)] = {1, 0, 0};
  EXPECT_EQ(stored, expected);
  // The table holds the same figures on top of what it held.
  EXPECT_EQ(engine.Statistics().StatsTable[CharRow('A')], (std::array<std::uint32_t, 3>{8, 8, 12}));
  EXPECT_EQ(engine.Statistics().StatsTable[CharRow('B')], (std::array<std::uint32_t, 3>{1, 2, 2}));
}

// The record file is stored at the finish as well as at the close, so that
// a crash later in the session loses none of its figures.
TEST_F(FinishedChallengeTest, AFinishStoresTheRecordFileWithItsFigures) {
  LoadLetters(20);
  engine.SetCurrentUser("abcdef");
  engine.WMChar(' ');
  TypeCorrectly(19);
  EXPECT_FALSE(std::filesystem::exists(dir.File("abcd.ZNP"))) << "stored before the finish";
  TypeCorrectly(1);
  StatsTableCells stored{};
  EXPECT_EQ(DecodeRecordRows(TempDir::Read(dir.File("abcd.ZNP")), stored), kStatsRows);
  EXPECT_EQ(stored, engine.Statistics().StatsTable);
  EXPECT_EQ(stored[CharRow('T')], (std::array<std::uint32_t, 3>{1, 0, 0}));
}

TEST_F(FinishedChallengeTest, EachEntryHoldsOnlyItsOwnChallenge) {
  LoadLetters(20);
  for (int round = 0; round < 2; ++round) {
    engine.WMChar(' ');
    engine.WMChar('x');
    TypeCorrectly(20);
  }
  ASSERT_EQ(fakes.history.stored.size(), 2u);
  EXPECT_EQ(fakes.history.stored[1].keys, fakes.history.stored[0].keys);
  EXPECT_EQ(fakes.history.stored[1].keys.at('A'), (KeyFigures{1, 1, 0}));
  EXPECT_EQ(engine.Statistics().StatsTable[CharRow('A')][kMissColumn], 2u);
}

// A lesson's text is made for it, not read from the practice file, so its
// entry names no file, whichever file was open before.
TEST_F(FinishedChallengeTest, EveryCourseIsStoredWithItsOrderAndFile) {
  struct Case {
    Course course;
    std::int16_t randomOrder;
    const char* courseFile;
  } cases[] = {{Course::None, 0, "practice.txt"},
               {Course::Vexla, 1, "practice.txt"},
               {Course::Custom, 0, "practice.txt"},
               {Course::Custom, 2, "practice.txt"},
               {Course::Lesson, 1, ""}};
  LoadLetters(3);
  for (const Case& c : cases) {
    if (c.course == Course::Lesson) {
      Arrange(engine, [](PracticeState& s) { s.options.CustomCount = "3"; });
      engine.TakeLessonText("fjfj");
    } else {
      engine.MarkCourse(c.course);
    }
    testing::Arrange(engine, [&c](PracticeState& s) { s.options.RandomOrder = c.randomOrder; });
    engine.WMChar(' ');
    TypeCorrectly(3);
  }
  ASSERT_EQ(fakes.history.stored.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(fakes.history.stored[i].course, cases[i].course) << i;
    EXPECT_EQ(fakes.history.stored[i].randomOrder, cases[i].randomOrder == 1) << i;
    EXPECT_EQ(fakes.history.stored[i].courseFile, cases[i].courseFile) << i;
    EXPECT_EQ(fakes.history.stored[i].targetCount, 3) << i;
  }
}

// A character outside the table's rows (a space the text left in the line)
// keeps its own code in the entry, while the table counts it in the shared row.
TEST_F(FinishedChallengeTest, CodesOutsideTheTableKeepTheirOwnCode) {
  LoadText("AB", 3);  // the line's third cell is one of the buffer's spaces
  engine.WMChar(' ');
  TypeCorrectly(2);
  engine.WMTimer();
  engine.WMChar(' ');
  ASSERT_EQ(fakes.history.stored.size(), 1u);
  EXPECT_EQ(fakes.history.stored[0].keys.at(' '), (KeyFigures{1, 0, 1}));
  EXPECT_EQ(engine.Statistics().StatsTable[kOtherRow][kHitTicksColumn], 1u);
}

TEST_F(FinishedChallengeTest, AnUnfinishedChallengeStoresNothing) {
  LoadLetters(20);
  engine.WMChar(' ');
  TypeCorrectly(19);
  engine.WMChar('x');
  EXPECT_TRUE(fakes.history.stored.empty());
}

}  // namespace
}  // namespace tamoro::testing
