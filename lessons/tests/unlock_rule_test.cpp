// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/unlock_rule.h"

#include <gtest/gtest.h>

namespace tamoro::lessons {
namespace {

// A challenge's figures for one key: `hits` correct keystrokes taking
// `tenthsEach` tenths of a second each, and `misses` wrong ones.
KeyFigures Typed(std::uint32_t hits, std::uint32_t misses, std::uint32_t tenthsEach) {
  // The third figure is the time of all the hits together: Typed(50, 0, 11) holds 550 tenths, 1.1
  // s a hit. Misses add no time.
  return KeyFigures{hits, misses, hits * tenthsEach};
}

TEST(UnlockRule, KnownOverTheLastFiftyExpectedKeystrokes) {
  const KnownRule rule;  // 50 keystrokes, 5 % misses, 1.0 s a hit
  struct Case {
    const char* what;
    // Challenges are added up from the newest until they reach 50 keystrokes, and the one that
    // reaches 50 counts whole. The last row depends on this: 40 hits at 0.5 s and 20 at 3.0 s make
    // 800 tenths over 60 hits, 1.33 s each, too slow. Taking just 10 of the 20 would give 500 over
    // 50, exactly 1.0 s, and the key would pass.
    std::vector<KeyFigures> newestFirst;
    // Gaining and keeping a key have different bars, so older entries matter: 1.1 s a hit does not
    // gain a key, yet 1.5 s keeps one that 100 earlier hits made known. Likewise 5 misses in 55
    // keystrokes, about 9 %, keep a known key, while 8 in 50, 16 %, lose it.
    bool known;
  } cases[] = {
      {"no history", {}, false},
      {"49 keystrokes are not enough", {Typed(49, 0, 5)}, false},
      {"50 clean, fast keystrokes", {Typed(50, 0, 5)}, true},
      {"5 % misses", {Typed(38, 2, 5), Typed(19, 1, 5)}, true},
      {"just over 5 % misses", {Typed(47, 3, 5)}, false},
      {"all misses", {Typed(0, 60, 0)}, false},
      {"exactly the target time", {Typed(50, 0, 10)}, true},
      {"a tenth slower than the target", {Typed(50, 0, 11)}, false},
      // Only the challenges that make up the last 50 count: an old slow one
      // is forgotten, a recent one with misses is not.
      {"old slow challenge beyond the last 50",
       {Typed(30, 0, 5), Typed(20, 0, 5), Typed(80, 0, 30)},
       true},
      {"10 % misses never make a key known", {Typed(45, 5, 5)}, false},
      // Once known, a key stays known until it clearly falls behind.
      {"a known key keeps through 10 % misses",
       {Typed(20, 5, 5), Typed(30, 0, 5), Typed(100, 0, 5)},
       true},
      {"a known key is lost over 15 % misses", {Typed(42, 8, 5), Typed(100, 0, 5)}, false},
      {"a known key keeps at 1.5 times the target", {Typed(50, 0, 15), Typed(100, 0, 5)}, true},
      {"a known key is lost at 1.6 times the target", {Typed(50, 0, 16), Typed(100, 0, 5)}, false},
      {"lost, then known again", {Typed(50, 0, 5), Typed(50, 0, 16), Typed(100, 0, 5)}, true},
      {"the challenge that reaches 50 counts whole", {Typed(40, 0, 5), Typed(20, 0, 30)}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsKnown(c.newestFirst, rule), c.known) << c.what;
  EXPECT_TRUE(IsKnown({Typed(50, 0, 15)}, KnownRule{.targetTenths = 15}));
}

TEST(UnlockRule, JudgementSaysWhatAKeyLacks) {
  const KnownRule rule;
  struct Case {
    const char* what;
    std::vector<KeyFigures> newestFirst;
    Lack lack;
    // Misses count towards the 50 as well: 10 hits and 2 misses leave 38.
    std::uint64_t toJudge;
    bool learnt;
  } cases[] = {
      {"never typed", {}, Lack::Keystrokes, 50, false},
      {"12 keystrokes", {Typed(10, 2, 5)}, Lack::Keystrokes, 38, false},
      {"misses before time", {Typed(40, 10, 30)}, Lack::Misses, 0, false},
      {"slow", {Typed(50, 0, 12)}, Lack::Time, 0, false},
      {"known", {Typed(50, 0, 5)}, Lack::Nothing, 0, true},
      {"lost, and learnt before", {Typed(40, 10, 5), Typed(50, 0, 5)}, Lack::Misses, 0, true},
  };
  for (const Case& c : cases) {
    const KeyJudgement j = JudgeKey(c.newestFirst, rule);
    EXPECT_EQ(j.lack, c.lack) << c.what;
    EXPECT_EQ(j.keystrokesToJudge, c.toJudge) << c.what;
    EXPECT_EQ(j.learnt, c.learnt) << c.what;
  }
}

TEST(UnlockRule, StepGrowsWhenEveryUnlockedKeyIsKnown) {
  const KnownRule rule;
  // Each has at least 50 keystrokes, so as the newest entry it is judged by itself, and an older
  // one only tells whether the key was known before. `slow`, at 1.4 s, cannot gain a key but keeps
  // one; `missing`, with 80 % misses, loses it.
  const KeyFigures good = Typed(60, 1, 6), slow = Typed(60, 0, 14), missing = Typed(10, 40, 5);
  struct Case {
    const char* what;
    KeyHistories histories;
    int step;
    // In path order, and only keys the step unlocks: when a is lost, s and i drop out although
    // their own histories are still good.
    std::string known;
    // Between keys that are equally bad, such as two never typed, the later one in the path is
    // expected: k rather than a, i rather than s.
    unsigned char weakest;
  } cases[] = {
      {"new user", {}, 1, "", 'k'},
      {"all misses", {{'a', {Typed(0, 80, 0)}}, {'k', {Typed(0, 80, 0)}}}, 1, "", 'k'},
      {"one key of two known", {{'a', {good}}}, 1, "a", 'k'},
      {"step 1 known: s and i added", {{'a', {good}}, {'k', {good}}}, 2, "ak", 'i'},
      {"slow k keeps step 1", {{'a', {good}}, {'k', {slow}}}, 1, "a", 'k'},
      {"steps 1 and 2 known",
       {{'a', {good}}, {'k', {good}}, {'s', {good}}, {'i', {good}}},
       3,
       "aksi",
       'h'},
      {"a forgotten: back to step 1",
       {{'a', {missing, good}}, {'k', {good}}, {'s', {good}}, {'i', {good}}},
       1,
       "k",
       'a'},
      {"a slower but not clearly behind: step 3 stays",
       {{'a', {slow, good}}, {'k', {good}}, {'s', {good}}, {'i', {good}}},
       3,
       "aksi",
       'h'},
      {"the weaker of two unknown keys", {{'a', {slow}}, {'k', {Typed(60, 20, 6)}}}, 1, "", 'k'},
      {"the slower of two", {{'a', {Typed(60, 0, 30)}}, {'k', {slow}}}, 1, "", 'a'},
  };
  for (const Case& c : cases) {
    const LessonProgress p = ProgressOf(LessonPath::Romaji, c.histories, rule);
    EXPECT_EQ(p.step, c.step) << c.what;
    EXPECT_EQ(p.unlockedKeys, UnlockedKeys(LessonPath::Romaji, c.step)) << c.what;
    EXPECT_EQ(p.knownKeys, c.known) << c.what;
    EXPECT_EQ(p.weakest, c.weakest) << c.what;
  }
}

TEST(UnlockRule, TheWeakestKnownKeyIsTheOneNearestToTheBar) {
  // k is nearest on both counts: 0.9 s against 1.0 s, and 2 misses in 62 keystrokes, about 3.2 %,
  // against 5 %.
  const KeyHistories histories{
      {'a', {Typed(60, 0, 3)}}, {'k', {Typed(60, 2, 9)}}, {'s', {Typed(60, 0, 5)}}};
  const LessonProgress p = ProgressOf(LessonPath::Romaji, histories, KnownRule{});
  EXPECT_EQ(p.weakestKnown, 'k');
  EXPECT_EQ(p.weakest, 'i');  // not typed yet
  // 0 means that no key is known; the text generator then asks no line to bring one back.
  EXPECT_EQ(ProgressOf(LessonPath::Romaji, {}, KnownRule{}).weakestKnown, 0);
}

TEST(UnlockRule, AFallBackNamesTheKeyLostAndKeepsTheKeysSeen) {
  const KeyFigures good = Typed(60, 1, 6), missing = Typed(10, 40, 5);
  const LessonProgress p = ProgressOf(
      LessonPath::Romaji,
      {{'a', {good}}, {'k', {missing, good}}, {'s', {good}}, {'i', {Typed(5, 0, 5)}}}, KnownRule{});
  EXPECT_EQ(p.step, 1);
  EXPECT_EQ(p.fallenKey, 'k');
  // Step 1 locks s and i again, but they stay listed as seen, i after just 5 keystrokes.
  EXPECT_EQ(p.seenKeys, "aksi");
  // k is not known here either, but it never was, so it has not fallen.
  EXPECT_EQ(ProgressOf(LessonPath::Romaji, {{'a', {good}}}, KnownRule{}).fallenKey, 0);
}

TEST(UnlockRule, LastStepStaysWhenEverythingIsKnown) {
  KeyHistories all;
  for (char k : UnlockedKeys(LessonPath::Kana, StepCount(LessonPath::Kana))) {
    all[static_cast<unsigned char>(k)] = {Typed(50, 0, 3)};
  }
  const LessonProgress p = ProgressOf(LessonPath::Kana, all, KnownRule{});
  EXPECT_EQ(p.step, StepCount(LessonPath::Kana));
  EXPECT_EQ(p.knownKeys, p.unlockedKeys);
}

TEST(UnlockRule, KeysAddedNameTheNewStep) {
  EXPECT_EQ(KeysAdded(LessonPath::Romaji, 1, 2), "si");
  // The step started from is left out and the one reached is included, so a jump over two steps
  // names the keys of both.
  EXPECT_EQ(KeysAdded(LessonPath::Romaji, 2, 4), "uhog");
  EXPECT_EQ(KeysAdded(LessonPath::Romaji, 3, 3), "");
  EXPECT_EQ(KeysAdded(LessonPath::Romaji, 3, 1), "");
}

}  // namespace
}  // namespace tamoro::lessons
