// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/standing.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "base/half_width_kana.h"

namespace tamoro::lessons {
namespace {

// value() throws if the text has no half-width form, so a mistyped case fails its test at once.
std::string Kana(const char* utf8) { return HalfWidthBytes(utf8).value(); }

// The rule's line at the default target.
const std::string kRule = Sjis("\n50打で ミス5%以下・1.0秒以内→○ 15%超・1.50秒超→×");

// Takes the first byte only, so pass a single kana without a sound mark. The cast keeps bytes
// above 0x7F from turning negative as keys.
unsigned char KanaKey(const char* utf8) { return static_cast<unsigned char>(Kana(utf8)[0]); }

TEST(Standing, NamesTheStepTheKeysLearntAndHowEachKeyOfTheStepGoes) {
  const KnownRule rule;  // 50 keystrokes, 5 % misses, 1.0 s a hit
  // Figures are hits, misses and tenths of a second. good is 1 miss in 61 keystrokes, 1.6%, and
  // 300 / 60 = 5 tenths a hit; slow takes 624 / 52 = 12 tenths, 1.20 s. Its 1 miss in 53 is 1.88%,
  // shown as 1.8%: the rate is cut, not rounded.
  const KeyFigures good{60, 1, 300}, slow{52, 1, 624};
  struct Case {
    const char* what;
    LessonPath path;
    KeyHistories histories;
    std::string text;
  } cases[] = {
      {"a new user on the kana path",
       LessonPath::Kana,
       {},
       Sjis("ステップ 1 / ") + std::to_string(StepCount(LessonPath::Kana)) + kRule +
           Sjis("\n覚えたキー なし\n「ﾊ」 × まだ打っていません あと50打\n"
                "「ﾏ」 × まだ打っていません あと50打")},
      {"the third kana step, one key slow and one short of keystrokes",
       LessonPath::Kana,
       {{KanaKey("ﾊ"), {good}},
        {KanaKey("ﾏ"), {good}},
        {KanaKey("ｼ"), {good}},
        {KanaKey("ﾉ"), {good}},
        {KanaKey("ﾄ"), {slow}},
        {KanaKey("ﾘ"), {{11, 1, 55}}}},
       Sjis("ステップ 3 / ") + std::to_string(StepCount(LessonPath::Kana)) + kRule +
           Sjis("\n覚えたキー ﾊﾏｼﾉ\n「ﾄ」 × 53打 ミス 1.8% 平均 1.20秒\n"
                "「ﾘ」 × 12打 あと38打 ミス 8.3% 平均 0.50秒")},
      {"romaji, one key known and one all misses",
       LessonPath::Romaji,
       {{'a', {good}}, {'k', {{0, 60, 0}}}},
       Sjis("ステップ 1 / ") + std::to_string(StepCount(LessonPath::Romaji)) + kRule +
           Sjis("\n覚えたキー なし\n「a」 ○ 61打 ミス 1.6% 平均 0.50秒\n"
                "「k」 × 60打 ミス 100.0% ")},
  };
  // In the romaji case a has its ○ but the learnt line still says none, since that line holds the
  // keys of earlier steps. k has no hits to average, so its line stops after the miss rate, with
  // the space kept.
  for (const Case& c : cases) {
    EXPECT_EQ(StandingText(StandingOf(c.path, c.histories, rule)), c.text) << c.what;
  }
}

TEST(Standing, LearntKeysTakeRowsOfTwentyFour) {
  const std::string keys = "abcdefghijklmnopqrstuvwxyz0123";
  EXPECT_EQ(
      StandingText(Standing{20, 26, keys, {}, KnownRule{}}),
      Sjis("ステップ 20 / 26") + kRule + Sjis("\n覚えたキー abcdefghijklmnopqrstuvwx\nyz0123"));
  // Exactly 24 keys fill one row and must not leave an empty second one.
  EXPECT_EQ(StandingText(Standing{20, 26, keys.substr(0, 24), {}, KnownRule{}}),
            Sjis("ステップ 20 / 26") + kRule + Sjis("\n覚えたキー abcdefghijklmnopqrstuvwx"));
  // The rule follows the target: 0.7 s, lost over 1.05 s.
  EXPECT_NE(StandingText(Standing{1, 26, "", {}, KnownRule{.targetTenths = 7}})
                .find(Sjis("0.7秒以内→○ 15%超・1.05秒超→×")),
            std::string::npos);
}

// The figures are those of the last 50 keystrokes the rule looks at, and a
// key is known against the target given.
TEST(Standing, FollowsTheRecentChallengesAndTheTarget) {
  // Newest challenge first. For a, 30 and 25 keystrokes reach the 50 looked at, so the third, with
  // its 50 misses, is not counted. Challenges are taken whole: the figures cover 55 keystrokes,
  // 340 tenths in all.
  const KeyHistories histories = {{'a', {{30, 0, 240}, {25, 0, 100}, {100, 50, 2000}}},
                                  {'k', {{50, 0, 400}}}};
  const Standing standing = StandingOf(LessonPath::Romaji, histories, KnownRule{});
  EXPECT_EQ(standing.step, 2);
  EXPECT_EQ(standing.learntKeys, "ak");
  EXPECT_EQ(standing.stepKeys,
            (std::vector<KeyStanding>{{'s', {}, false, 50}, {'i', {}, false, 50}}));
  // 0.62 s a hit for a, 0.80 s for k.
  const Standing stricter = StandingOf(LessonPath::Romaji, histories, KnownRule{.targetTenths = 7});
  // At 0.7 s a still passes with 0.62 s but k's 0.80 s does not, so the learner stays at step 1
  // and a is listed among the step's keys, not the learnt ones.
  EXPECT_EQ(stricter.step, 1);
  EXPECT_EQ(stricter.learntKeys, "");
  EXPECT_EQ(stricter.stepKeys,
            (std::vector<KeyStanding>{{'a', {55, 0, 340}, true}, {'k', {50, 0, 400}, false}}));
}

}  // namespace
}  // namespace tamoro::lessons
