// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>

#include "base/cp932.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

// Text order over "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz".
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

using ChallengeTest = EngineTest;

// Loading must draw nothing either, as the list of drawings is compared with empty and not with
// the snapshot. The message is compared with its value after the load, so that a text left there
// by LoadText does not count against the two keys.
TEST_F(ChallengeTest, KeysWhileIdleChangeNothing) {
  LoadText(kAlphabet, 40);
  const FakeDisplay before = fakes.display;
  engine.WMChar('A');
  engine.WMChar(13);
  EXPECT_FALSE(engine.Challenge().Running);
  EXPECT_EQ(engine.Challenge().MissCount, 0);
  EXPECT_TRUE(fakes.display.drawings.empty());
  EXPECT_EQ(fakes.display.message, before.message);
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
}

// Both conditions are needed, so each case takes away one and keeps the other. A new engine per
// case keeps one case's state out of the next.
TEST_F(ChallengeTest, SpaceStartsOnlyWhenReady) {
  struct Case {
    const char* name;
    bool user;
    bool text;
  } cases[] = {{"no user", false, true}, {"no text", true, false}};
  for (const Case& c : cases) {
    PracticeEngine e(fakes.Ports());
    testing::Arrange(e, [&](PracticeState& s) {
      s.statistics.CurrentUser = c.user ? "user" : "";
      s.text.TextLoaded = c.text;
    });
    // The fakes outlive the engine of each case, so whatever was drawn up to here is dropped and
    // the check sees the space key alone.
    fakes.display.drawings.clear();
    e.WMChar(' ');
    EXPECT_FALSE(e.Challenge().Running) << c.name;
    EXPECT_TRUE(fakes.display.drawings.empty()) << c.name;
  }
}

TEST_F(ChallengeTest, StartShowsTheFirstLineAndLeavesTheOldResultsInView) {
  LoadText(kAlphabet, 30);
  fakes.display.message = "prompt";
  // Figures as an earlier challenge would leave them; the start has to set them back to 0, or the
  // new challenge would begin with 500 ticks and 3 misses.
  testing::Arrange(engine, [&](PracticeState& s) {
    s.challenge.Ticks = 500;
    s.challenge.MissCount = 3;
  });
  engine.WMChar(' ');
  EXPECT_TRUE(engine.Challenge().Running);
  EXPECT_EQ(engine.Challenge().Ticks, 0);
  EXPECT_EQ(engine.Challenge().MissCount, 0);
  EXPECT_EQ(engine.Challenge().LastHitTick, 0u);
  EXPECT_EQ(fakes.display.drawings, std::vector<std::string>{"cursor 0"});
  EXPECT_EQ(fakes.display.cells[0], "A");
  // A line has 20 cells, 0 to 19, so a target of 30 fills the first one completely, from A to T,
  // the 20th letter.
  EXPECT_EQ(fakes.display.cells[19], "T");
  EXPECT_EQ(fakes.display.message, "prompt");
  EXPECT_EQ(fakes.display.time, "No Challenge");
}

// While a challenge runs, every key that is not the expected character is a miss: the space does
// not start again, and Enter, Backspace, Tab and Escape have no function of their own. The hint
// names the key that was typed. An ampersand is doubled in it, the usual way to show one in a
// label that takes a single & as a mnemonic mark.
TEST_F(ChallengeTest, MissCountsAgainstTheExpectedCharacterAndHints) {
  struct Case {
    std::uint16_t key;
    std::string shown;  // between the brackets of the hint
  } cases[] = {{' ', " "}, {'&', "&&"}, {'B', "B"}, {13, "\r"}, {8, "\b"}, {9, "\t"}, {27, "\x1b"}};
  LoadText(kAlphabet, 40);
  engine.WMChar(' ');
  int misses = 0;
  for (const Case& c : cases) {
    fakes.display.drawings.clear();
    engine.WMChar(c.key);
    ++misses;
    EXPECT_EQ(fakes.display.message, "[ " + c.shown + Sjis(" ] じゃないですよ。")) << c.key;
    EXPECT_EQ(fakes.display.drawings, std::vector<std::string>{"mark no"}) << c.key;
  }
  EXPECT_EQ(engine.Challenge().MissCount, misses);
  // The misses go to the row of A, the character that was expected, not to the rows of the keys
  // typed. The cursor does not move on a miss, so all seven land in that one row.
  EXPECT_EQ(engine.Statistics().StatsTable[CharRow('A')][kMissColumn],
            static_cast<std::uint32_t>(misses));
  EXPECT_FALSE(engine.Challenge().LastKeyOk);
  EXPECT_EQ(engine.Challenge().LinePos, 0);
  EXPECT_EQ(engine.Challenge().TypedCount, 0);
}

TEST_F(ChallengeTest, HitMovesTheCursorAndPraises) {
  LoadText(kAlphabet, 40);
  engine.WMChar(' ');
  // Set after the start, which puts Ticks back to 0. The hit is then charged with the ticks since
  // the previous hit, here 7 - 0 = 7, and LastHitTick moves to 7 for the next character.
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.Ticks = 7; });
  fakes.display.drawings.clear();
  engine.WMChar('A');
  // The order counts: the cursor is drawn at the new cell before the old one is erased, and the
  // mark comes last.
  EXPECT_EQ(fakes.display.drawings, (std::vector<std::string>{"cursor 1", "eraser 0", "mark ok"}));
  EXPECT_EQ(engine.Challenge().TypedCount, 1);
  EXPECT_EQ(engine.Challenge().LinePos, 1);
  EXPECT_TRUE(engine.Challenge().LastKeyOk);
  EXPECT_EQ(engine.Challenge().LastHitTick, 7u);
  EXPECT_EQ(engine.Statistics().StatsTable[CharRow('A')][kHitColumn], 1u);
  EXPECT_EQ(engine.Statistics().StatsTable[CharRow('A')][kHitTicksColumn], 7u);
  EXPECT_EQ(fakes.display.message, Sjis("その調子！！"));
}

// The character under the cursor, key by key: none while idle, the same
// after a miss, the first of the new line after the 20th hit, none again
// after the finish.
TEST_F(ChallengeTest, NextCharacterFollowsTheCursor) {
  // `next` is what NextCharacter must give after `key` has been handled.
  struct Step {
    std::uint16_t key;
    std::optional<std::uint8_t> next;
  };
  auto play = [&](std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      engine.WMChar(step.key);
      EXPECT_EQ(engine.NextCharacter(), step.next) << "after " << char(step.key);
    }
  };
  LoadText(kAlphabet, 22);
  EXPECT_EQ(engine.NextCharacter(), std::nullopt);
  play({{'A', std::nullopt}, {' ', 'A'}, {'x', 'A'}, {'A', 'B'}});
  // With the A above this makes 19 hits, so T is next, in the last cell of the line. T is the 20th
  // hit and brings up the second line with U; V is the 22nd, which meets the target.
  TypeCorrectly(18);
  EXPECT_EQ(engine.NextCharacter(), 'T');
  play({{'T', 'U'}, {'U', 'V'}, {'V', std::nullopt}});
  EXPECT_FALSE(engine.Challenge().Running);
}

// How a challenge ends for the counts whose lines differ.
TEST_F(ChallengeTest, LinesAndFinishFollowTheTargetCount) {
  // The second line gets what the target leaves after 20 characters: 30 gives 10 cells, 40 gives a
  // full 20. The last hit moves the cursor one cell on before the finish erases it, so the eraser
  // falls on cell 10 for 30, and on cell 20, one past the end of the line, for 20 and 40.
  struct Case {
    std::int16_t target;
    int secondLineCells;  // cells filled after the 20th hit, -1 when none is drawn
    int finishEraserCell;
  } cases[] = {{20, -1, 20}, {30, 10, 10}, {40, 20, 20}};
  for (const Case& c : cases) {
    LoadText(kAlphabet, c.target);
    engine.WMChar(' ');
    TypeCorrectly(19);
    // Cleared so that the list holds the 20th hit alone. For a target of 20 that hit is also the
    // finish, and the checks after the branch read this same list.
    fakes.display.drawings.clear();
    TypeCorrectly(1);
    if (c.secondLineCells >= 0) {
      // The cursor first steps past the line to cell 20 like after any other hit; then it is
      // erased there and drawn at cell 0 of the new line.
      EXPECT_EQ(
          fakes.display.drawings,
          (std::vector<std::string>{"cursor 20", "eraser 19", "mark ok", "eraser 20", "cursor 0"}))
          << c.target;
      EXPECT_EQ(engine.Challenge().LinePos, 0);
      EXPECT_EQ(fakes.display.cells[0], "U") << c.target;
      EXPECT_FALSE(fakes.display.cells[c.secondLineCells - 1].empty()) << c.target;
      // A full second line has no empty cell after it, and index 20 would be outside the array of
      // cells.
      if (c.secondLineCells < 20) {
        EXPECT_EQ(fakes.display.cells[c.secondLineCells], "") << c.target;
      }
      // Stops one short of the target, so that the finishing hit is drawn into a cleared list: for
      // 40 this types 19, and the next hit is the 40th.
      TypeCorrectly(c.target - 20 - 1);
      fakes.display.drawings.clear();
      TypeCorrectly(1);
    }
    EXPECT_FALSE(engine.Challenge().Running) << c.target;
    EXPECT_EQ(fakes.display.drawings.back(), "eraser " + std::to_string(c.finishEraserCell))
        << c.target;
    EXPECT_EQ(fakes.display.miss, "0/" + std::to_string(c.target));
    EXPECT_EQ(engine.Challenge().TypedCount, 0);
    EXPECT_EQ(engine.Challenge().LinePos, 0);
  }
}

TEST_F(ChallengeTest, FinishPlaysJudgesRanksAndAverages) {
  LoadText(kAlphabet, 20);
  engine.MarkCourse(Course::Vexla);
  engine.WMChar(' ');
  engine.WMChar('x');
  engine.WMChar('x');
  // A tick is a tenth of a second, so 123 of them show as 12.3. The average of a first challenge
  // is its own time, which is why the three rows below hold 123, 123 and 1.
  for (int i = 0; i < 123; ++i) engine.WMTimer();
  TypeCorrectly(20);
  EXPECT_EQ(fakes.sound.played, std::vector<std::string>{"chara.wav"});
  EXPECT_EQ(engine.Challenge().FinalTicks, 123);
  EXPECT_EQ(engine.Statistics().StatsTable[kTopTimeRow][0], 123u);
  EXPECT_EQ(engine.Statistics().StatsTable[kAverageRow][0], 123u);
  EXPECT_EQ(engine.Statistics().StatsTable[kCountRow][0], 1u);
  EXPECT_EQ(fakes.display.message,
            Sjis("しばらくは、じっくりとあなたの実力を見させてもらいますよ。"));
  EXPECT_EQ(fakes.display.miss, "2/20");
  EXPECT_EQ(fakes.display.time, Sjis("12.3秒"));
  EXPECT_EQ(engine.Challenge().MissCount, 2);
  EXPECT_TRUE(engine.Challenge().LastKeyOk);
  engine.WMTimer();
  EXPECT_EQ(fakes.display.time, Sjis("12.3秒"));  // the final time stays in view
}

// The verdict runs before the time is ranked: with the time already ranked
// it would say nothing about a new best time.
TEST_F(ChallengeTest, VerdictSeesTheTableFromBeforeTheChallenge) {
  LoadText(kAlphabet, 20);
  engine.MarkCourse(Course::Lidra);
  // Lidra's figures are in column 1: 26 challenges, average 300, best time 200. The 150 ticks
  // typed below beat that best time, so 150 takes the first row and 200 moves down one. The new
  // average is (300 * 26 + 150) / 27 = 7950 / 27, cut to 294 by the integer division.
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.StatsTable[kCountRow][1] = 26; });
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.statistics.StatsTable[kAverageRow][1] = 300; });
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.statistics.StatsTable[kTopTimeRow][1] = 200; });
  engine.WMChar(' ');
  for (int i = 0; i < 150; ++i) engine.WMTimer();
  TypeCorrectly(20);
  EXPECT_EQ(fakes.display.message, Sjis("おめでとう！！ Lidraコースの最高記録がでました。"));
  EXPECT_EQ(engine.Statistics().StatsTable[kTopTimeRow][1], 150u);
  EXPECT_EQ(engine.Statistics().StatsTable[kTopTimeRow + 1][1], 200u);
  EXPECT_EQ(engine.Statistics().StatsTable[kCountRow][1], 27u);
  EXPECT_EQ(engine.Statistics().StatsTable[kAverageRow][1], (300u * 26 + 150) / 27);
}

// The 26th challenge of a course is still waited on: its own count is added
// only after the verdict.
TEST_F(ChallengeTest, VerdictCountsOnlyTheChallengesBeforeThisOne) {
  LoadText(kAlphabet, 20);
  engine.MarkCourse(Course::Qorin);
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.StatsTable[kCountRow][2] = 25; });
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.statistics.StatsTable[kAverageRow][2] = 300; });
  engine.WMChar(' ');
  // No tick passes, so the time is 0, far below the average of 300, and still the verdict only
  // asks for patience: it sees 25 earlier challenges, and the count becomes 26 afterwards.
  TypeCorrectly(20);
  EXPECT_EQ(fakes.display.message,
            Sjis("しばらくは、じっくりとあなたの実力を見させてもらいますよ。"));
  EXPECT_EQ(engine.Statistics().StatsTable[kCountRow][2], 26u);
}

TEST_F(ChallengeTest, CourseChangesMidChallengeTakeEffectAtOnce) {
  LoadText(kAlphabet, 40);
  engine.MarkCourse(Course::Vexla);
  engine.WMChar(' ');
  TypeCorrectly(5);
  // Five characters are typed by now, so with a target of 6 the very next hit must finish. The
  // target and the column are those in force at the finish, so Vexla, under which the challenge
  // began, gets no time and no count.
  testing::Arrange(engine, [&](PracticeState& s) { s.options.CustomCount = "6"; });
  engine.CMCustomCourse();  // the custom course: target 6, no statistics column
  TypeCorrectly(1);
  EXPECT_FALSE(engine.Challenge().Running);
  EXPECT_EQ(fakes.display.miss, "0/6");
  for (int row = kTopTimeRow; row <= kCountRow; ++row) {
    EXPECT_EQ(engine.Statistics().StatsTable[row], (std::array<std::uint32_t, 3>{})) << row;
  }
}

// Without a user a key is neither hit nor miss, even the D that is expected next. The challenge is
// not ended by it: the timer goes on counting, and once a user is set again typing resumes at the
// same character.
TEST_F(ChallengeTest, KeysAreIgnoredWhileTheUserIsGone) {
  LoadText(kAlphabet, 40);
  engine.WMChar(' ');
  TypeCorrectly(3);
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser.clear(); });
  engine.WMChar('D');
  engine.WMChar('x');
  engine.WMChar(' ');
  EXPECT_EQ(engine.Challenge().TypedCount, 3);
  EXPECT_EQ(engine.Challenge().MissCount, 0);
  engine.WMTimer();
  EXPECT_EQ(engine.Challenge().Ticks, 1);
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "user"; });
  engine.WMChar('D');
  EXPECT_EQ(engine.Challenge().TypedCount, 4);
  EXPECT_TRUE(engine.Challenge().Running);
}

// The line shows no characters, yet the A is still expected behind it: x and y are counted as
// misses against it, and the first hit finishes, since one typed character is already above a
// target of 0 or -5.
TEST_F(ChallengeTest, TargetCountZeroOrBelowFinishesOnTheHiddenFirstCharacter) {
  for (std::int16_t target : {std::int16_t{0}, std::int16_t{-5}}) {
    LoadText(kAlphabet, target);
    engine.WMChar(' ');
    EXPECT_EQ(fakes.display.cells[0], "");
    engine.WMChar('x');
    engine.WMChar('y');
    engine.WMChar('A');
    EXPECT_FALSE(engine.Challenge().Running);
    EXPECT_EQ(fakes.display.miss, "2/" + std::to_string(target));
  }
}

TEST_F(ChallengeTest, TwoChallengesInARow) {
  LoadText(kAlphabet, 20);
  engine.WMChar(' ');
  engine.WMChar('x');
  engine.WMTimer();
  TypeCorrectly(20);
  EXPECT_EQ(fakes.display.miss, "1/20");
  // A tick between two challenges is still counted, so the start has to clear it for the second
  // time to be right.
  engine.WMTimer();
  engine.WMChar(' ');
  EXPECT_TRUE(engine.Challenge().Running);
  EXPECT_EQ(engine.Challenge().Ticks, 0);
  EXPECT_EQ(engine.Challenge().MissCount, 0);
  // The result of the first challenge stays in view while the second runs, until its own finish
  // writes 0/20.
  EXPECT_EQ(fakes.display.miss, "1/20");
  EXPECT_EQ(fakes.display.cells[0], "A");  // text order begins again
  TypeCorrectly(20);
  EXPECT_EQ(fakes.display.miss, "0/20");
}

// A stray LinePos handed in with a whole state is brought back to the start
// of the line, so the next key never reads past it.
TEST_F(ChallengeTest, StrayLinePosNeverReadsPastTheLine) {
  LoadText(kAlphabet, 40);
  engine.WMChar(' ');
  // 20 is the first position outside the line's cells 0 to 19.
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.LinePos = 20; });
  EXPECT_EQ(engine.Challenge().LinePos, 0);
  engine.WMChar('x');
  EXPECT_EQ(engine.Statistics().StatsTable[CharRow('A')][kMissColumn], 1u);
}

// The tick is added before the time is shown, so 122 shows as 12.3. Times below ten seconds are
// padded with a space, longer ones simply grow. Ticks has 16 bits: 65534 reaches the highest
// value, 6553.5 seconds, and 65535 wraps to 0.
TEST(TimerText, FormatsTenthsOfASecond) {
  struct Case {
    std::uint16_t ticksBefore;
    std::string shown;
  } cases[] = {{0, Sjis(" 0.1秒")},
               {122, Sjis("12.3秒")},
               {65534, Sjis("6553.5秒")},
               {65535, Sjis(" 0.0秒")}};
  for (const Case& c : cases) {
    FakePorts fakes;
    PracticeEngine engine(fakes.Ports());
    testing::Arrange(engine, [&](PracticeState& s) {
      s.challenge.Running = true;
      s.challenge.Ticks = c.ticksBefore;
    });
    engine.WMTimer();
    EXPECT_EQ(fakes.display.time, c.shown) << c.ticksBefore;
  }
}

// The program takes its locale from the environment, where the decimal mark
// may be a comma; the time keeps its point.
TEST(TimerText, KeepsThePointUnderACommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char* comma = nullptr;
  // Systems differ in which locales they have and how they spell the names; the first one that can
  // be set is used. A failed attempt leaves the locale unchanged, so nothing needs restoring when
  // the assertion below ends the test.
  for (const char* name :
       {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = name;
      break;
    }
  }
  ASSERT_NE(comma, nullptr) << "no locale with a decimal comma: the build makes de_DE.UTF-8 "
                               "from the package locales, which scripts/setup.sh installs";
  FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  testing::Arrange(engine, [&](PracticeState& s) {
    s.challenge.Running = true;
    s.challenge.Ticks = 122;
  });
  engine.WMTimer();
  // The locale belongs to the whole process, so it is put back as soon as the time has been
  // formatted, before other tests can run under it.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(fakes.display.time, Sjis("12.3秒")) << comma;
}

// The tick count goes up whether or not a challenge runs; only the display depends on Running. A
// start sets the count back to 0.
TEST(TimerText, CountsTicksButShowsNothingWhileIdle) {
  FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  engine.WMTimer();
  EXPECT_EQ(engine.Challenge().Ticks, 1);
  EXPECT_EQ(fakes.display.time, "No Challenge");
}

}  // namespace
}  // namespace tamoro::testing
