// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

using WrittenLineTest = EngineTest;

// Line i of a lesson's challenge shows the words of line i of its text as
// they are written; any other course shows none.
TEST_F(WrittenLineTest, EachLineOfALessonShowsItsWordsAsWritten) {
  Arrange(engine, [](PracticeState& s) {
    s.options.CurrentCourse = Course::Lesson;
    s.options.CustomCount = "40";
    s.statistics.CurrentUser = "taro";
  });
  const WrittenLine first{{1, Sjis("学校")}, {7, Sjis("浜")}};
  const WrittenLine second{{0, Sjis("母")}};
  LessonTexts::Lesson lesson{
      Sjis(" ｶﾞｯｺｳ ﾊﾏ           ﾊﾊ                  "), "", false, {first, second}};
  fakes.lessons.next = {lesson, lesson};
  engine.WMChar(' ');
  EXPECT_EQ(fakes.display.written, first);
  TypeCorrectly(20);
  EXPECT_EQ(fakes.display.written, second);
  TypeCorrectly(20);  // the finish takes the next lesson, which shows at its start
  EXPECT_FALSE(engine.Challenge().Running);

  LoadText("asdfjkl;", 8);
  Arrange(engine, [](PracticeState& s) { s.options.CurrentCourse = Course::Custom; });
  engine.WMChar(' ');
  EXPECT_TRUE(fakes.display.written.empty());
}

}  // namespace
}  // namespace tamoro::testing
