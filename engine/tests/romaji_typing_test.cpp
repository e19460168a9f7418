// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

using Judgement = RomajiKeys::Judgement;

// Checks how the engine turns romaji keystrokes into progress through kana text. A fake stands in
// for the judge of the keys: a test queues one judgement for each key, giving hit or miss, the key
// it counts for and the number of cells completed, and then looks at the cursor, the counts, the
// key figures and the stored history. StartLesson has to come before Type, as it takes the text
// and starts the challenge with the space. The last tests cover a lesson without romaji and the
// course that reads the practice file.
class RomajiTypingTest : public EngineTest {
 protected:
  // Starts a lesson of `kana` typed in romaji, with the custom count `count`.
  void StartLesson(const std::string& kana, const char* count) {
    // Set before the text is taken, because taking it derives the target count from the custom
    // count.
    Arrange(engine, [&](PracticeState& s) {
      s.statistics.CurrentUser = "taro";
      s.options.CustomCount = count;
    });
    // `true` asks for typing in romaji; without it the kana bytes themselves are compared.
    engine.TakeLessonText(kana, true);
    // A canned guide, the same whatever `kana` is, so it need not match the text of the test.
    fakes.romaji.guide = "kasa";
    engine.WMChar(' ');
  }

  // `judgements` needs one entry per key, in the order of `keys`. The cast keeps a byte above 0x7F
  // from turning negative where char is signed.
  void Type(const std::string& keys, std::deque<Judgement> judgements) {
    fakes.romaji.judgements = std::move(judgements);
    for (char key : keys) engine.WMChar(static_cast<std::uint8_t>(key));
  }

  // A key with no entry reads as zero figures, so a test can ask about a key that was never
  // counted.
  KeyFigures Figures(char key) const {
    const auto found = engine.Challenge().Keys.find(static_cast<std::uint8_t>(key));
    return found == engine.Challenge().Keys.end() ? KeyFigures{} : found->second;
  }
};

TEST_F(RomajiTypingTest, ReadsTheKanaAndSpacesAndAtMostAsManyAsTheTextHolds) {
  StartLesson(Sjis("ｶｻ ｶﾞｯｺｳ"), "20");
  EXPECT_TRUE(engine.Challenge().Running);
  EXPECT_EQ(engine.Options().RandomOrder, 0);
  // The count of 20 is cut to the text: ｶ ｻ, the space, ｶ ﾞ ｯ ｺ ｳ make 8 cells, the voicing mark
  // taking one of its own.
  EXPECT_EQ(engine.Options().TargetCount, 8);
  EXPECT_EQ(fakes.romaji.begun, std::vector<std::string>{"taro " + Sjis("ｶｻ ｶﾞｯｺｳ")});
  EXPECT_EQ(fakes.display.cells[3], Sjis("ｶ"));
  // The key due stands before the bar and the rest of the guide after it.
  EXPECT_EQ(fakes.display.guide, "k|asa");
  EXPECT_EQ(engine.NextCharacter(), 'k');  // the keyboard outlines the guide's key
}

// A hit counts the key typed and moves the cursor past the kana it
// completed, none for the k of ka; a miss counts against the key the guide
// showed and moves nothing.
TEST_F(RomajiTypingTest, CountsLettersAndMovesByTheKanaEachKeyCompletes) {
  StartLesson(Sjis("ｶｻｶﾞｯｺｳ"), "7");
  // The cells completed are 0+1+0+0+1, so the cursor ends at 2 after five keys. The x is judged
  // against s, which therefore gets one miss and one hit.
  Type("kaxsa", {{true, 'k', 0}, {true, 'a', 1}, {false, 's', 0}, {true, 's', 0}, {true, 'a', 1}});
  EXPECT_EQ(engine.Challenge().LinePos, 2);
  EXPECT_EQ(engine.Challenge().TypedCount, 2);
  EXPECT_EQ(engine.Challenge().MissCount, 1);
  EXPECT_EQ(Figures('k').hits, 1u);
  EXPECT_EQ(Figures('a').hits, 2u);
  EXPECT_EQ(Figures('s').hits, 1u);
  EXPECT_EQ(Figures('s').misses, 1u);
  EXPECT_EQ(Figures('x').misses, 0u);
  EXPECT_EQ(fakes.display.message, Sjis("その調子！！"));
  // The judge is given the missed key as well.
  EXPECT_EQ(fakes.romaji.keys, "kaxsa");
}

TEST_F(RomajiTypingTest, AKeyThatCompletesTheLastKanaFinishes) {
  StartLesson(Sjis("ｶﾞｯｺｳ"), "5");
  // The cells add up to 0+2+0+1+1+1 = 5, the whole target: `a` completes ｶ with its mark, the
  // second `k` the small ｯ.
  Type("gakkou", {{true, 'g', 0},
                  {true, 'a', 2},
                  {true, 'k', 0},
                  {true, 'k', 1},
                  {true, 'o', 1},
                  {true, 'u', 1}});
  EXPECT_FALSE(engine.Challenge().Running);
  ASSERT_EQ(fakes.history.stored.size(), 1u);
  EXPECT_EQ(fakes.history.stored[0].wrongKeys, 0);
  EXPECT_EQ(fakes.display.guide, "|");
}

TEST_F(RomajiTypingTest, KanaCompletedPastTheLineEndGoOnTheNextLine) {
  StartLesson(Sjis("ﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊﾊｼﾞｬﾊﾊﾊ"), "25");
  // One key is credited with 19 cells simply to bring the cursor to the last cell of the 20-cell
  // line.
  Type("ha", {{true, 'h', 0}, {true, 'a', 19}});
  EXPECT_EQ(engine.Challenge().LinePos, 19);
  // Three cells from position 19: ｼ fills the line, ﾞ and ｬ fall on the next one. Hence 19+3 = 22
  // typed, position 2, and ﾞ in the first cell.
  Type("ja", {{true, 'j', 0}, {true, 'a', 3}});
  EXPECT_TRUE(engine.Challenge().Running);
  EXPECT_EQ(engine.Challenge().TypedCount, 22);
  EXPECT_EQ(engine.Challenge().LinePos, 2);
  EXPECT_EQ(fakes.display.cells[0], Sjis("ﾞ"));
}

TEST_F(RomajiTypingTest, OtherLessonsCompareTheBytesAsEveryCourseDoes) {
  Arrange(engine, [](PracticeState& s) { s.statistics.CurrentUser = "taro"; });
  engine.TakeLessonText(Sjis("ﾊﾏ"));
  engine.WMChar(' ');
  // Types the half-width kana as its single code page 932 byte, which matches the text directly
  // and leaves the romaji judge unused.
  engine.WMChar(static_cast<std::uint8_t>(Sjis("ﾊ")[0]));
  EXPECT_EQ(engine.Challenge().LinePos, 1);
  EXPECT_TRUE(fakes.romaji.begun.empty());
  EXPECT_TRUE(fakes.romaji.keys.empty());
}

// The practice file of the learner's own, kana in UTF-8 or code page 932,
// typed in romaji; a lesson's text in force is put aside for it.
TEST_F(RomajiTypingTest, TheRomajiCourseTypesThePracticeFilesKana) {
  LoadText("がっこう はま", 40);
  Arrange(engine, [](PracticeState& s) { s.options.CustomCount = "20"; });
  // Puts a lesson in force first, so that the course command has one to put aside.
  engine.TakeLessonText(Sjis("ﾊﾏ ﾏﾏ"));
  engine.CMRomajiCourse();
  EXPECT_EQ(engine.CurrentCourse(), Course::Romaji);
  EXPECT_TRUE(fakes.menu.IsChecked(314));
  EXPECT_FALSE(engine.Text().HoldsLesson);
  // The seven half-width cells of ｶﾞｯｺｳﾊﾏ; the space in the file is not among them, and the count
  // of 20 is cut to fit.
  EXPECT_EQ(engine.Options().TargetCount, 7);
  EXPECT_EQ(engine.Options().RandomOrder, 0);
  fakes.romaji.guide = "gakkouhama";
  engine.WMChar(' ');
  EXPECT_EQ(fakes.romaji.begun, std::vector<std::string>{"user " + Sjis("ｶﾞｯｺｳﾊﾏ")});
  // The cells sum to 7, so the last key finishes the challenge and stores it.
  Type("gakkouhama", {{true, 'g', 0},
                      {true, 'a', 2},
                      {true, 'k', 0},
                      {true, 'k', 1},
                      {true, 'o', 1},
                      {true, 'u', 1},
                      {true, 'h', 0},
                      {true, 'a', 1},
                      {true, 'm', 0},
                      {true, 'a', 1}});
  ASSERT_EQ(fakes.history.stored.size(), 1u);
  EXPECT_EQ(fakes.history.stored[0].course, Course::Romaji);
  EXPECT_EQ(fakes.history.stored[0].courseFile, "practice.txt");
  EXPECT_EQ(fakes.history.stored[0].keys.at('a').hits, 3u);
}

}  // namespace
}  // namespace tamoro::testing
