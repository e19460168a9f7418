// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// No command, in any order and with any values, can put the line position
// outside the line, or the text position or length outside the text: a long seeded
// run of every command the engine offers, with the invariants checked
// after each one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

using StateInvariantsTest = EngineTest;

void ExpectInvariants(const PracticeEngine& engine, int step) {
  const std::int16_t linePos = engine.Challenge().LinePos;
  const std::int16_t textPos = engine.Text().TextPos;
  ASSERT_GE(linePos, 0) << "step " << step;
  ASSERT_LT(linePos, kLineCells) << "step " << step;
  ASSERT_GE(textPos, 0) << "step " << step;
  ASSERT_LT(textPos, kPracticeTextSize) << "step " << step;
  ASSERT_GE(engine.Text().TextLength, 0) << "step " << step;
  ASSERT_LE(engine.Text().TextLength, kPracticeTextSize) << "step " << step;
}

// Runs one command of the engine's, chosen by `pick` (a number below its
// argument), with values `pick` chooses; `practice` is a practice file.
void RunPickedCommand(PracticeEngine& engine, const std::string& practice,
                      const std::function<int(int)>& pick) {
  static constexpr std::int16_t kCounts[] = {-5, 0, 1, 19, 20, 21, 40, 150, 32767};
  static constexpr const char* kCountTexts[] = {"0", "1", "20", "35", "100", "250", "-3", "x"};
  switch (pick(12)) {
    case 0:
    case 1:
    case 2: {  // keys: the expected one more often than not, the space, any byte
      const ChallengeState& c = engine.Challenge();
      const int choice = pick(4);
      engine.WMChar(choice == 0   ? ' '
                    : choice == 3 ? static_cast<std::uint16_t>(pick(256))
                                  : c.LineText[c.LinePos][0]);
      break;
    }
    case 3:
      engine.WMTimer();
      break;
    case 4:
      engine.ChooseCustomCourse(static_cast<std::int16_t>(pick(3)), kCountTexts[pick(8)]);
      break;
    case 5:
      engine.ApplyStoredSettings(
          {1, "*.*", pick(5) == 0 ? "" : "user",
           pick(2) == 0 ? std::optional<std::string>(practice) : std::nullopt, kCounts[pick(9)],
           static_cast<std::int16_t>(pick(3)), "20", static_cast<std::int16_t>(pick(3)),
           Course::Custom});
      break;
    case 6:
      engine.CMCustomCourse();
      break;
    case 7:
      engine.CMOpenPractice();
      break;
    case 8:
      engine.MarkCourse(static_cast<Course>(pick(5)));
      break;
    case 9:
      engine.SetCurrentUser(pick(4) == 0 ? "" : "user");
      break;
    case 10:
      engine.FillLine();
      break;
    case 11:  // a whole state with positions anywhere
      Arrange(engine, [&](PracticeState& s) {
        s.challenge.LinePos = static_cast<std::int16_t>(pick(60) - 20);
        s.text.TextPos = static_cast<std::int16_t>(pick(300) - 100);
        s.challenge.TypedCount = static_cast<std::int16_t>(pick(50));
        s.text.TextLength = static_cast<std::int16_t>(pick(300) - 100);
      });
      break;
  }
}

TEST_F(StateInvariantsTest, NoCommandBreaksThePositions) {
  const std::string practice = dir.Write("practice.txt", "abcdefghijklmnopqrstuvwxyz0123456789");
  fakes.fileChooser.answer = practice;
  std::mt19937 random(20261220);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

  engine.ApplyStoredSettings({1, "*.*", "user", practice, 40, 0, "20", 1, Course::Custom});
  int longestTyped = 0;
  for (int step = 0; step < 20000; ++step) {
    RunPickedCommand(engine, practice, pick);
    ExpectInvariants(engine, step);
    longestTyped = std::max<int>(longestTyped, engine.Challenge().TypedCount);
  }
  // The run went through new lines and finished challenges.
  EXPECT_GT(longestTyped, kLineCells);
  EXPECT_FALSE(fakes.sound.played.empty());
}

}  // namespace
}  // namespace tamoro::testing
