// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/written_lines.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "lessons/lesson_planner.h"

namespace tamoro::lessons {
namespace {

TEST(WrittenLines, NameEachWordOfALineWithItsFirstCell) {
  // The text is 40 cells, two lines of 20. The opening space puts the first word at cell 1; its
  // voicing mark takes a cell of its own, so it fills cells 1 to 5 and the next word starts at 7.
  // The second ﾊﾏ is at cell 20 of the text, which is cell 0 of the second line.
  const std::string text = Sjis(" ｶﾞｯｺｳ ﾊﾏ           ﾊﾏ                  ");
  const std::vector<WrittenLine> lines =
      WrittenLinesOf(text, [](std::string_view word) { return "<" + std::string(word) + ">"; });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (WrittenLine{{1, "<" + Sjis("ｶﾞｯｺｳ") + ">"}, {7, "<" + Sjis("ﾊﾏ") + ">"}}));
  EXPECT_EQ(lines[1], (WrittenLine{{0, "<" + Sjis("ﾊﾏ") + ">"}}));
  EXPECT_TRUE(WrittenLinesOf("", [](std::string_view) { return std::string(); }).empty());
}

TEST(WrittenLines, TakeTheFormsOfTheWordListForBothPaths) {
  LessonPlanner planner(TAMORO_WORD_LIST);
  ASSERT_TRUE(planner.Plan(LessonPath::Kana, KnownRule{}, {}, kLessonCells).has_value());
  EXPECT_EQ(planner.WrittenOf(Sjis("ｶﾞｯｺｳ")), Sjis("学校"));
  EXPECT_EQ(planner.WrittenOf(Sjis("ﾏﾏﾏﾊ")), Sjis("ﾏﾏﾏﾊ"));  // made up: as it is typed
}

}  // namespace
}  // namespace tamoro::lessons
