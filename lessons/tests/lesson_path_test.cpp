// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lesson_path.h"

#include <gtest/gtest.h>

#include <set>

#include "base/half_width_kana.h"

namespace tamoro::lessons {
namespace {

// Pins what the rest of the lessons rely on in the two paths: which keys come first, that every
// key is taught exactly once, that out-of-range steps are clamped, and that path names survive a
// round trip. Expected kana are written as readable text and converted to practice bytes here;
// value() throws if a literal cannot be converted.
std::string Kana(const char* utf8) { return HalfWidthBytes(utf8).value(); }

TEST(LessonPath, StartsOnTheIndexFingersAndTheHomeRow) {
  const auto kana = PathSteps(LessonPath::Kana);
  EXPECT_EQ(kana[0], Kana("ﾊﾏ"));  // F and J
  // The home row of the JIS kana layout, A to ], before any other key.
  const std::string first = UnlockedKeys(LessonPath::Kana, RowOf(LessonPath::Kana).homeRowSteps);
  const std::string homeRow = Kana("ﾁﾄｼﾊｷｸﾏﾉﾘﾚｹﾑ");
  EXPECT_EQ(std::set<char>(first.begin(), first.end()),
            std::set<char>(homeRow.begin(), homeRow.end()));
  // Romaji keys are letters of kana: the first step spells words (ka, aka).
  EXPECT_EQ(PathSteps(LessonPath::Romaji)[0], "ak");
  EXPECT_EQ(UnlockedKeys(LessonPath::Romaji, 5), "aksiuhoged");
}

TEST(LessonPath, EveryKeyOnceOneOrTwoAStep) {
  struct Case {
    LessonPath path;
    std::string keys;  // every key the path must teach
  } cases[] = {
      // Every kana key of the layout that words use: ｦ..ﾝ, ｰ, ﾞ and ﾟ.
      {LessonPath::Kana,
       [] {
         // The half-width kana form one unbroken run of 58 bytes, 0xA6 to 0xDF. The counter is an
         // int and is narrowed only when a byte is appended.
         std::string all;
         for (int b = 0xA6; b <= 0xDF; ++b) all += static_cast<char>(b);
         return all;
       }()},
      {LessonPath::Romaji, "abcdefghijkmnoprstuvwyz"},
  };
  for (const Case& c : cases) {
    std::string order;
    for (const std::string& step : PathSteps(c.path)) {
      EXPECT_GE(step.size(), 1u);
      EXPECT_LE(step.size(), 2u);
      order += step;
    }
    // Multisets keep duplicates, so a key taught twice fails just as a missing one does.
    EXPECT_EQ(std::multiset<char>(order.begin(), order.end()),
              std::multiset<char>(c.keys.begin(), c.keys.end()));
    EXPECT_EQ(UnlockedKeys(c.path, StepCount(c.path)), order);
    // With each key present once, its index in the joined steps is its position.
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(KeyPosition(c.path, static_cast<unsigned char>(order[i])), static_cast<int>(i));
    }
  }
  // No syllable in the romaji table uses l, so the path leaves it out; the kana path likewise has
  // no Latin letters.
  EXPECT_EQ(KeyPosition(LessonPath::Romaji, 'l'), -1);
  EXPECT_EQ(KeyPosition(LessonPath::Kana, 'a'), -1);
}

TEST(LessonPath, StepsOutsideThePathAreClamped) {
  EXPECT_EQ(UnlockedKeys(LessonPath::Romaji, 0), "ak");
  EXPECT_EQ(UnlockedKeys(LessonPath::Romaji, 999),
            UnlockedKeys(LessonPath::Romaji, StepCount(LessonPath::Romaji)));
}

// A word's keys are a 64-bit mask of key positions.
TEST(LessonPath, EachPathHoldsAtMost64Keys) {
  for (const PathRow& row : Paths()) {
    EXPECT_LE(UnlockedKeys(row.path, StepCount(row.path)).size(), 64u) << row.name;
    EXPECT_EQ(&RowOf(row.path), &row);
    EXPECT_LT(row.homeRowSteps, StepCount(row.path)) << row.name;
  }
  // The home rows: ﾊﾏｼﾉﾄﾘﾁﾚｷｸｹﾑ, and asdfghjk with the vowels i u o e.
  EXPECT_EQ(UnlockedKeys(LessonPath::Kana, RowOf(LessonPath::Kana).homeRowSteps).size(), 12u);
  EXPECT_EQ(UnlockedKeys(LessonPath::Romaji, RowOf(LessonPath::Romaji).homeRowSteps).size(), 12u);
}

TEST(LessonPath, IsKeptByANameThatReadsBackAsTheSamePath) {
  for (LessonPath path : {LessonPath::Kana, LessonPath::Romaji}) {
    EXPECT_EQ(PathNamed(PathName(path)), path) << PathName(path);
  }
  EXPECT_EQ(PathName(LessonPath::Kana), "kana");
  EXPECT_EQ(PathName(LessonPath::Romaji), "romaji");
  // Names match exactly: a capital letter or a trailing space makes a name unknown.
  for (const char* unknown : {"", "Kana", "kana ", "hiragana"}) {
    EXPECT_EQ(PathNamed(unknown), std::nullopt) << unknown;
  }
}

}  // namespace
}  // namespace tamoro::lessons
