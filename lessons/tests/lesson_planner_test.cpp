// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lesson_planner.h"

#include <gtest/gtest.h>

#include "base/half_width_kana.h"

namespace tamoro::lessons {
namespace {

TEST(LessonPlanner, PlansTheNextTextFromTheHistory) {
  LessonPlanner planner(TAMORO_WORD_LIST);
  // 60 keystrokes without a miss in 300 ticks, half a second each on average, which is enough for
  // the default rule to count a key as known.
  const KeyFigures good{60, 0, 300};
  const KeyHistories stepOneKnown{{0xCA, {good}}, {0xCF, {good}}};  // ﾊ and ﾏ
  const std::optional<LessonPlan> plan =
      planner.Plan(LessonPath::Kana, KnownRule{}, stepOneKnown, kLessonCells);
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->progress.step, 2);
  // The unlocked keys include those of the first step, not just the two that step 2 adds.
  EXPECT_EQ(plan->progress.unlockedKeys, HalfWidthBytes("ﾊﾏｼﾉ").value());
  EXPECT_EQ(plan->text.size(), std::size_t{kLessonLineCells * kLessonLines});
  // Blanks aside, a byte outside the unlocked keys would ask the user for a key not yet taught.
  for (char c : plan->text) {
    EXPECT_TRUE(c == ' ' || plan->progress.unlockedKeys.find(c) != std::string::npos) << plan->text;
  }
}

// The constructor reports nothing about an unreadable list; the failure shows as nullopt from
// Plan, on the second call as on the first.
TEST(LessonPlanner, NoTextWithoutTheWordList) {
  LessonPlanner planner("/nonexistent/lesson-words");
  EXPECT_FALSE(planner.Plan(LessonPath::Romaji, KnownRule{}, {}, kLessonCells).has_value());
  EXPECT_FALSE(planner.Plan(LessonPath::Kana, KnownRule{}, {}, kLessonCells).has_value());
}

}  // namespace
}  // namespace tamoro::lessons
