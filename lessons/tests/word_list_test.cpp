// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/word_list.h"

#include <gtest/gtest.h>

#include <bit>

#include "base/half_width_kana.h"

namespace tamoro::lessons {
namespace {

// Checks the word list from its text form to the finished index. Small lists go through
// WordListText and ParseWordList to test the order and key counts, then damaged texts and
// unreadable paths must yield no list. The last test reads the list produced by the build, so that
// file must exist before the tests run.
TEST(WordList, OrdersWordsByTheKeysTheyNeed) {
  // The words are given out of key order, so the expectations below hold only if parsing sorts
  // them.
  const std::string kana =
      WordListText({HalfWidthBytes("ｶﾞｯｺｳ").value(), HalfWidthBytes("ﾊﾏ").value(),
                    HalfWidthBytes("ｼﾉﾉﾒ").value(), HalfWidthBytes("ﾏｼ").value()},
                   {"kasa", "fjfj", "haha"});
  const std::optional<WordList> list = ParseWordList(kana);
  ASSERT_TRUE(list.has_value());
  const PathWords& k = list->Of(LessonPath::Kana);
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k.Word(0), HalfWidthBytes("ﾊﾏ").value());
  EXPECT_EQ(k.Word(1), HalfWidthBytes("ﾏｼ").value());
  // Even the first word needs two keys, so a single key unlocks nothing.
  EXPECT_EQ(k.WordsWithin(1), 0u);
  EXPECT_EQ(k.WordsWithin(2), 1u);  // ﾊﾏ
  EXPECT_EQ(k.WordsWithin(3), 2u);  // and ﾏｼ
  // A count beyond the path's keys is clamped and gives the whole list.
  EXPECT_EQ(k.WordsWithin(999), 4u);
  const PathWords& r = list->Of(LessonPath::Romaji);
  EXPECT_EQ(r.Word(0), "fjfj");
  // f and j are positions 0 and 1; repeating them sets the same two bits again.
  EXPECT_EQ(r.KeyMask(0), 0b11u);
}

TEST(WordList, RefusesFilesOfAnotherShape) {
  struct Case {
    const char* defect;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"wrong header", "tamoro lesson words 2\nkana 0\nromaji 0\n"},
      {"no romaji section", "tamoro lesson words 1\nkana 0\n"},
      {"count above the lines", "tamoro lesson words 1\nkana 2\n\xca\xcf\nromaji 0\n"},
      {"count not a number", "tamoro lesson words 1\nkana x\nromaji 0\n"},
      {"empty word", "tamoro lesson words 1\nkana 1\n\nromaji 0\n"},
      {"ASCII in the kana section", "tamoro lesson words 1\nkana 1\nab\nromaji 0\n"},
      {"kana in the romaji section", "tamoro lesson words 1\nkana 0\nromaji 1\n\xca\n"},
      {"a letter the romaji path lacks", "tamoro lesson words 1\nkana 0\nromaji 1\nla\n"},
      {"no final line feed", "tamoro lesson words 1\nkana 0\nromaji 1\nka"},
      {"lines after the list", "tamoro lesson words 1\nkana 0\nromaji 0\nka\n"},
  };
  // With a count of 2, the line "romaji 0" is taken as the second kana word, and no romaji section
  // remains. A last word without its line feed is not returned as a line at all.
  for (const Case& c : cases) EXPECT_FALSE(ParseWordList(c.text).has_value()) << c.defect;
  // Empty sections are valid, so the refusals above do not come from a count of zero.
  EXPECT_TRUE(ParseWordList("tamoro lesson words 1\nkana 0\nromaji 0\n").has_value());
}

TEST(WordList, MissingFileIsNoList) {
  EXPECT_FALSE(ReadWordList("/nonexistent/lesson-words").has_value());
  // On Linux a directory can be opened but not read, so this reaches the read error check, not the
  // failed open.
  EXPECT_FALSE(ReadWordList("/").has_value());
}

// The list the build makes from the dictionary.
TEST(WordList, BuiltListHoldsCommonWordsOfBothPaths) {
  const std::optional<WordList> list = ReadWordList(TAMORO_WORD_LIST);
  ASSERT_TRUE(list.has_value());
  for (LessonPath path : {LessonPath::Kana, LessonPath::Romaji}) {
    const PathWords& words = list->Of(path);
    // The tool stops at 30000 words a path; a somewhat shorter list still passes.
    EXPECT_GE(words.size(), 20000u);
    // Every word a step may use needs only that step's keys.
    const std::size_t keys = UnlockedKeys(path, StepCount(path)).size();
    // The words are sorted by keys needed, so checking the two on either side of each cut is
    // enough: the last one inside must fit in n keys and the first one outside must not.
    for (std::size_t n = 1; n <= keys; ++n) {
      const std::size_t within = words.WordsWithin(n);
      // With no word inside, within - 1 would wrap round to a huge index.
      if (within > 0) {
        EXPECT_LE(std::bit_width(words.KeyMask(within - 1)), static_cast<int>(n));
      }
      if (within < words.size()) {
        EXPECT_GT(std::bit_width(words.KeyMask(within)), static_cast<int>(n));
      }
    }
  }
  // The order follows the keys, not the spelling, so a lookup by text has to scan.
  auto holds = [](const PathWords& words, std::string_view word) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words.Word(i) == word) return true;
    }
    return false;
  };
  EXPECT_TRUE(holds(list->kana, HalfWidthBytes("ｶﾞｯｺｳ").value()));
  // The same reading as the kana word above, spelled for the other path.
  EXPECT_TRUE(holds(list->romaji, "gakkou"));
  EXPECT_TRUE(holds(list->romaji, "sakana"));
  EXPECT_TRUE(holds(list->kana, HalfWidthBytes("ﾃﾞﾝﾜ").value()));
}

}  // namespace
}  // namespace tamoro::lessons
