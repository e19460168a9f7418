// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of a lesson as the engine reads them in text order, for counts
// that fill whole lines and counts that do not, on both paths.
#include "lessons/lesson_layout.h"

#include <gtest/gtest.h>

#include "lessons/lesson_planner.h"

namespace tamoro::lessons {
namespace {

TEST(LessonLayout, TheLastLineOfAChallengeEndsAtItsCount) {
  struct Case {
    int count;
    std::vector<LineRoom> rooms;
  } cases[] = {
      {0, {{0, 1, true}}},  // as 1
      {1, {{0, 1, true}}},  // no room for a word after a space
      {2, {{1, 1, true}}},
      {7, {{1, 6, true}}},
      {19, {{1, 18, true}}},
      {20, {{1, 19, true}}},
      {21, {{1, 19, false}, {0, 1, true}}},
      {33, {{1, 19, false}, {0, 13, true}}},
      {40, {{1, 19, false}, {0, 20, true}}},
      {99, {{1, 19, false}, {0, 20, false}, {0, 20, false}, {0, 20, false}, {0, 19, true}}},
      {100, {{1, 19, false}, {0, 20, false}, {0, 20, false}, {0, 20, false}, {0, 20, true}}},
      {150, {{1, 19, false}, {0, 20, false}, {0, 20, false}, {0, 20, false}, {0, 20, true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(LineRooms(c.count), c.rooms) << c.count;
}

bool IsMark(char c) { return c == '\xde' || c == '\xdf'; }  // ﾞ ﾟ

// Histories in which every key of the steps before `step` is known.
KeyHistories KnownBefore(LessonPath path, int step) {
  KeyHistories histories;
  if (step == 1) return histories;
  for (char k : UnlockedKeys(path, step - 1)) {
    histories[static_cast<unsigned char>(k)] = {KeyFigures{60, 0, 300}};
  }
  return histories;
}

// The cells a challenge of `count` characters reads, line by line: each
// holds words, the last ends with a whole one at the count, and no voicing
// mark stands apart from its kana.
void CheckChallengeLines(const std::string& text, int count, const std::string& where) {
  ASSERT_EQ(text.size(), std::size_t{kLessonCells}) << where;
  EXPECT_EQ(text[0] == ' ', count > 1) << where;
  EXPECT_NE(text[count - 1], ' ') << "a blank cell to type last, " << where;
  if (count < kLessonCells) {
    EXPECT_EQ(text[count], ' ') << "a word cut at the count, " << where;
  }
  for (int start = 0; start < count; start += kLessonLineCells) {
    const std::string line = text.substr(start, std::min(kLessonLineCells, count - start));
    const std::size_t first = line.find_first_not_of(' ');
    ASSERT_NE(first, std::string::npos) << "an empty line, " << where;
    EXPECT_FALSE(IsMark(line[first])) << where;
    EXPECT_EQ(line.find(" \xde"), std::string::npos) << where;
    EXPECT_EQ(line.find(" \xdf"), std::string::npos) << where;
  }
}

TEST(LessonLayout, EveryLineOfAChallengeHoldsWholeWords) {
  const int counts[] = {1, 2, 3, 7, 19, 20, 21, 33, 39, 40, 41, 50, 77, 99, 100};
  LessonPlanner planner(TAMORO_WORD_LIST);
  for (LessonPath path : {LessonPath::Kana, LessonPath::Romaji}) {
    for (int step : {1, 2, 5, 20, StepCount(path)}) {
      const KeyHistories histories = KnownBefore(path, std::min(step, StepCount(path)));
      for (int count : counts) {
        for (int t = 0; t < 8 && !HasFailure(); ++t) {
          const std::optional<LessonPlan> plan = planner.Plan(path, KnownRule{}, histories, count);
          ASSERT_TRUE(plan.has_value());
          CheckChallengeLines(plan->text, count,
                              std::string(PathName(path)) + " step " + std::to_string(step) +
                                  ", count " + std::to_string(count) + ": [" + plan->text + "]");
        }
      }
    }
  }
}

}  // namespace
}  // namespace tamoro::lessons
