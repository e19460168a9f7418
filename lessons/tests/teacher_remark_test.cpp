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
  const KeyHistories stepOne{{'a', {good}}, {'k', {Typed(20, 0, 6)}}};
  const KeyHistories stepTwo{{'a', {good}}, {'k', {good}}};
  const KeyHistories kMissed{{'a', {good}}, {'k', {Typed(40, 10, 6), good}}, {'s', {good}}};
  const KeyHistories kSlow{{'a', {good}}, {'k', {Typed(50, 0, 16), good}}, {'s', {good}}};
  const KeyHistories sLearnt{{'a', {good}}, {'k', {good}}, {'s', {good}}};
  const KeyHistories sMissed{{'a', {good}}, {'k', {good}}, {'s', {Typed(45, 5, 6)}}, {'i', {good}}};
  const KeyHistories sSlow{{'a', {good}}, {'k', {good}}, {'s', {Typed(50, 0, 14)}}, {'i', {good}}};
  auto at = [&rule](const KeyHistories& h) { return ProgressOf(LessonPath::Romaji, h, rule); };
  struct Case {
    const char* what;
    std::optional<LessonProgress> before;
    KeyHistories after;
    std::string remark;
  } cases[] = {
      {"a first lesson names the weakest key", std::nullopt, stepOne,
       Sjis("「k」はあと 30 打で判定します。")},
      {"a step up adds new keys", at(stepOne), stepTwo,
       Sjis("よし！ 新しいキー「s」と「i」を加えます。")},
      {"a step back says which key and why", at(sLearnt), kMissed,
       Sjis("「k」のミスが増えたので、ステップ 1 に戻ります。")},
      {"or that it became slow", at(sLearnt), kSlow,
       Sjis("「k」が遅くなったので、ステップ 1 に戻ります。")},
      {"a key becomes known", at(stepTwo), sLearnt, Sjis("「s」を覚えました。その調子！")},
      {"the weakest key's misses", at(sMissed), sMissed,
       Sjis("「s」はミスが 10%。5% 以下を目指して。")},
      {"the weakest key's time", at(sSlow), sSlow,
       Sjis("「s」は平均 1.40 秒。目標は 1.00 秒です。")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TeacherRemark(LessonPath::Romaji, c.before, at(c.after), c.after, rule), c.remark)
        << c.what;
  }
  // k falls back while i is lost as well; once k is known again the step
  // comes back, and s and i, learnt before, are not said to be new.
  const KeyFigures missed = Typed(40, 10, 6);
  KeyHistories back{{'a', {good}}, {'k', {missed, good}}, {'s', {good}}, {'i', {missed, good}}};
  const LessonProgress fallen = at(back);
  EXPECT_EQ(fallen.step, 1);
  back['k'].insert(back['k'].begin(), Typed(60, 0, 6));
  EXPECT_EQ(TeacherRemark(LessonPath::Romaji, fallen, at(back), back, rule),
            Sjis("よし！ 「s」と「i」にまた進みます。"));
}

TEST(TeacherRemark, TheKeysAddedAreNamed) {
  EXPECT_EQ(KeysAddedMessage("\xbb"), Sjis("よし！ 新しいキー「ｻ」を加えます。"));
  EXPECT_EQ(KeysAddedMessage("t"), Sjis("よし！ 新しいキー「t」を加えます。"));
}

}  // namespace
}  // namespace tamoro::lessons
