// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/teacher_remark.h"

#include <gtest/gtest.h>

#include "base/cp932.h"

namespace tamoro::lessons {
namespace {

// The time is built from the hits alone, so the average per hit is exactly `tenthsEach` however
// many misses are given.
KeyFigures Typed(std::uint32_t hits, std::uint32_t misses, std::uint32_t tenthsEach) {
  return KeyFigures{hits, misses, hits * tenthsEach};
}

TEST(TeacherRemark, SaysWhatTheFinishChanged) {
  const KnownRule rule;
  const KeyFigures good = Typed(60, 1, 6);
  // k has 20 of the 50 keystrokes the rule needs, hence the 30 to go in the first remark.
  const KeyHistories stepOne{{'a', {good}}, {'k', {Typed(20, 0, 6)}}};
  const KeyHistories stepTwo{{'a', {good}}, {'k', {good}}};
  // Newest first: k was known by the older figures, then 10 misses in 50, 20%, pass the 15% at
  // which a known key is lost. Without the older entry k would never have been known, and there
  // would be no step back.
  const KeyHistories kMissed{{'a', {good}}, {'k', {Typed(40, 10, 6), good}}, {'s', {good}}};
  // 1.6 s a hit is over the 1.5 s at which a known key is lost.
  const KeyHistories kSlow{{'a', {good}}, {'k', {Typed(50, 0, 16), good}}, {'s', {good}}};
  const KeyHistories sLearnt{{'a', {good}}, {'k', {good}}, {'s', {good}}};
  // s has no earlier good figures, so 5 misses in 50, 10%, leave it not yet known; i is known,
  // which makes s the weakest.
  const KeyHistories sMissed{{'a', {good}}, {'k', {good}}, {'s', {Typed(45, 5, 6)}}, {'i', {good}}};
  // 1.4 s is too slow to gain the key.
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
    // In the last two cases the progress before and after is the same, so with no change to tell
    // the remark turns to the weakest key.
    EXPECT_EQ(TeacherRemark(LessonPath::Romaji, c.before, at(c.after), c.after, rule), c.remark)
        << c.what;
  }
  // The miss target said is the rule's.
  const KnownRule stricter{.maxMissRate = 0.03};
  // The same 10% is measured against a 3% bar, so only the target in the text changes.
  EXPECT_EQ(TeacherRemark(LessonPath::Romaji, std::nullopt,
                          ProgressOf(LessonPath::Romaji, sMissed, stricter), sMissed, stricter),
            Sjis("「s」はミスが 10%。3% 以下を目指して。"));
}

TEST(TeacherRemark, KeysMetBeforeComeBackAndAreNotNew) {
  const KnownRule rule;
  // missed, at 20%, loses a known key; begun has 12 keystrokes, too few to judge, but enough to
  // show the key has been met.
  const KeyFigures good = Typed(60, 1, 6), missed = Typed(40, 10, 6), begun = Typed(10, 2, 6);
  auto at = [&rule](const KeyHistories& h) { return ProgressOf(LessonPath::Romaji, h, rule); };
  auto stepUp = [&](const KeyHistories& before, const KeyHistories& after) {
    return TeacherRemark(LessonPath::Romaji, at(before), at(after), after, rule);
  };
  // k falls back after s and i were known (i lost since), or only begun.
  struct Case {
    const char* what;
    std::vector<KeyFigures> s, i;
    std::string remark;
  } cases[] = {
      {"known before", {good}, {missed, good}, Sjis("よし！ 「s」と「i」をもう一度練習します。")},
      {"practised, never known",
       {begun},
       {begun},
       Sjis("よし！ 「s」と「i」をもう一度練習します。")},
  };
  for (const Case& c : cases) {
    KeyHistories back{{'a', {good}}, {'k', {missed, good}}, {'s', c.s}, {'i', c.i}};
    // Copied before the new challenge goes in below, so that the two histories differ only in k.
    const KeyHistories fallen = back;
    // The case means something only if k's misses really put the learner back at step 1.
    ASSERT_EQ(at(fallen).step, 1) << c.what;
    // The newest entry goes to the front. Its 60 clean keystrokes cover the 50 looked at, so the
    // older misses no longer count and k is known again.
    back['k'].insert(back['k'].begin(), Typed(60, 0, 6));
    EXPECT_EQ(stepUp(fallen, back), c.remark) << c.what;
  }
  // From step 1 to 3: s and i come back, u and h are new.
  const KeyHistories fallen{{'a', {good}}, {'k', {missed, good}}, {'s', {begun}}, {'i', {begun}}};
  // With all four keys known the learner passes over step 2, so the remark has to name that step's
  // returning keys as well as the new ones.
  const KeyHistories jump{{'a', {good}}, {'k', {good}}, {'s', {good}}, {'i', {good}}};
  EXPECT_EQ(at(jump).step, 3);
  EXPECT_EQ(stepUp(fallen, jump), Sjis("新しいキー「u」と「h」、「s」と「i」をもう一度。"));
}

TEST(TeacherRemark, TheKeysAddedAreNamed) {
  // The key is a single half-width byte, 0xBB for ｻ, and a lone key is named without the joining
  // と.
  EXPECT_EQ(KeysAddedMessage("\xbb"), Sjis("よし！ 新しいキー「ｻ」を加えます。"));
  EXPECT_EQ(KeysAddedMessage("t"), Sjis("よし！ 新しいキー「t」を加えます。"));
}

}  // namespace
}  // namespace tamoro::lessons
