// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/teacher_remark.h"

#include <gtest/gtest.h>

#include "base/cp932.h"

namespace tamoro::lessons {
namespace {

KeyFigures Typed(std::uint32_t hits, std::uint32_t misses, std::uint32_t tenthsEach) {
  return KeyFigures{hits, misses, hits * tenthsEach};
}

TEST(TeacherRemark, SaysWhatTheFinishChanged) {
  const KnownRule rule;
  const KeyFigures good = Typed(60, 1, 6);
  const KeyHistories stepOne{{'f', {good}}, {'j', {Typed(20, 0, 6)}}};
  const KeyHistories stepTwo{{'f', {good}}, {'j', {good}}};
  const KeyHistories jMissed{{'f', {good}}, {'j', {Typed(40, 10, 6), good}}, {'d', {good}}};
  const KeyHistories jSlow{{'f', {good}}, {'j', {Typed(50, 0, 16), good}}, {'d', {good}}};
  const KeyHistories dLearnt{{'f', {good}}, {'j', {good}}, {'d', {good}}};
  const KeyHistories dMissed{{'f', {good}}, {'j', {good}}, {'d', {Typed(45, 5, 6)}}, {'k', {good}}};
  const KeyHistories dSlow{{'f', {good}}, {'j', {good}}, {'d', {Typed(50, 0, 14)}}, {'k', {good}}};
  auto at = [&rule](const KeyHistories& h) { return ProgressOf(LessonPath::Romaji, h, rule); };
  struct Case {
    const char* what;
    std::optional<LessonProgress> before;
    KeyHistories after;
    std::string remark;
  } cases[] = {
      {"a first lesson names the weakest key", std::nullopt, stepOne,
       Sjis("「j」はあと 30 打で判定します。")},
      {"a step up adds new keys", at(stepOne), stepTwo,
       Sjis("よし！ 新しいキー「d」と「k」を加えます。")},
      {"a step back says which key and why", at(dLearnt), jMissed,
       Sjis("「j」のミスが増えたので、ステップ 1 に戻ります。")},
      {"or that it became slow", at(dLearnt), jSlow,
       Sjis("「j」が遅くなったので、ステップ 1 に戻ります。")},
      {"a key becomes known", at(stepTwo), dLearnt, Sjis("「d」を覚えました。その調子！")},
      {"the weakest key's misses", at(dMissed), dMissed,
       Sjis("「d」はミスが 10%。5% 以下を目指して。")},
      {"the weakest key's time", at(dSlow), dSlow,
       Sjis("「d」は平均 1.40 秒。目標は 1.00 秒です。")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TeacherRemark(LessonPath::Romaji, c.before, at(c.after), c.after, rule), c.remark)
        << c.what;
  }
  // j falls back while k is lost as well; once j is known again the step
  // comes back, and d and k, learnt before, are not said to be new.
  const KeyFigures missed = Typed(40, 10, 6);
  KeyHistories back{{'f', {good}}, {'j', {missed, good}}, {'d', {good}}, {'k', {missed, good}}};
  const LessonProgress fallen = at(back);
  EXPECT_EQ(fallen.step, 1);
  back['j'].insert(back['j'].begin(), Typed(60, 0, 6));
  EXPECT_EQ(TeacherRemark(LessonPath::Romaji, fallen, at(back), back, rule),
            Sjis("よし！ 「d」と「k」にまた進みます。"));
}

TEST(TeacherRemark, TheKeysAddedAreNamed) {
  EXPECT_EQ(KeysAddedMessage("\xbb"), Sjis("よし！ 新しいキー「ｻ」を加えます。"));
  EXPECT_EQ(KeysAddedMessage("t"), Sjis("よし！ 新しいキー「t」を加えます。"));
}

}  // namespace
}  // namespace tamoro::lessons
