// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/word_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "base/cp932.h"
#include "base/half_width_kana.h"

namespace tamoro::lessons {
namespace {

WordEntry Kana(std::string_view typed, std::string_view written) {
  return WordEntry{HalfWidthBytes(typed).value(), Sjis(written)};
}

TEST(WordList, OrdersWordsByTheKeysTheyNeed) {
  // Both sections are given out of path order, kana first and romaji second, so the indexes below
  // hold only if the words get sorted on the way through the text and back.
  const std::string kana = WordListText(
      {{Kana("ｶﾞｯｺｳ", "学校"), Kana("ﾊﾏ", "浜"), Kana("ｼﾉﾉﾒ", "東雲"), Kana("ﾏｼ", "増し")},
       {{"kasa", Sjis("傘")}, {"akak", "akak"}, {"haha", Sjis("母")}}});
  const std::optional<WordList> list = ParseWordList(kana);
  ASSERT_TRUE(list.has_value());
  const PathWords& k = list->Of(LessonPath::Kana);
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k.Word(0), HalfWidthBytes("ﾊﾏ").value());
  EXPECT_EQ(k.Written(0), Sjis("浜"));
  EXPECT_EQ(k.Word(1), HalfWidthBytes("ﾏｼ").value());
  EXPECT_EQ(k.Written(1), Sjis("増し"));
  EXPECT_EQ(k.Written(2), Sjis("学校"));
  // The words that need only the first n keys are the first WordsWithin(n) of the list. The text
  // generator relies on this when it takes the indexes below that count as its usable words.
  EXPECT_EQ(k.WordsWithin(1), 0u);
  EXPECT_EQ(k.WordsWithin(2), 1u);  // ﾊﾏ
  EXPECT_EQ(k.WordsWithin(3), 2u);  // and ﾏｼ
  // A count beyond the path's keys gives the whole list.
  EXPECT_EQ(k.WordsWithin(999), 4u);
  const PathWords& r = list->Of(LessonPath::Romaji);
  EXPECT_EQ(r.Word(0), "akak");
  // Bit n stands for the key at position n of the path, and a repeated key sets its bit once: a
  // and k are the first two, so akak gives 0b11.
  EXPECT_EQ(r.KeyMask(0), 0b11u);
  EXPECT_EQ(r.Written(1), Sjis("傘"));
}

TEST(WordList, RefusesFilesOfAnotherShape) {
  struct Case {
    const char* defect;
    // The written form of 256 bytes is one over the limit; make_word_list leaves out forms longer
    // than 255 bytes, so the lists it builds stay within what is accepted here.
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"the first format, without written forms", "tamoro lesson words 1\nkana 0\nromaji 0\n"},
      {"no romaji section", "tamoro lesson words 2\nkana 0\n"},
      {"count above the lines", "tamoro lesson words 2\nkana 2\n\xca\xcf\t\x95\x6c\nromaji 0\n"},
      {"count not a number", "tamoro lesson words 2\nkana x\nromaji 0\n"},
      {"empty word", "tamoro lesson words 2\nkana 1\n\t\x95\x6c\nromaji 0\n"},
      {"no written form", "tamoro lesson words 2\nkana 1\n\xca\xcf\nromaji 0\n"},
      {"empty written form", "tamoro lesson words 2\nkana 1\n\xca\xcf\t\nromaji 0\n"},
      {"a second tab", "tamoro lesson words 2\nkana 1\n\xca\xcf\tx\ty\nromaji 0\n"},
      {"a written form over 255 bytes",
       "tamoro lesson words 2\nkana 0\nromaji 1\nka\t" + std::string(256, 'k') + "\n"},
      {"ASCII in the kana section", "tamoro lesson words 2\nkana 1\nab\tab\nromaji 0\n"},
      {"kana in the romaji section", "tamoro lesson words 2\nkana 0\nromaji 1\n\xca\tx\n"},
      {"a letter the romaji path lacks", "tamoro lesson words 2\nkana 0\nromaji 1\nla\tla\n"},
      {"no final line feed", "tamoro lesson words 2\nkana 0\nromaji 1\nka\tka"},
      {"lines after the list", "tamoro lesson words 2\nkana 0\nromaji 0\nka\tka\n"},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseWordList(c.text).has_value()) << c.defect;
  // Two empty sections are a valid list, so the rows above with counts of 0 are refused for their
  // defect and not for having no words.
  EXPECT_TRUE(ParseWordList("tamoro lesson words 2\nkana 0\nromaji 0\n").has_value());
}

TEST(WordList, MissingFileIsNoList) {
  EXPECT_FALSE(ReadWordList("/nonexistent/lesson-words").has_value());
  // A directory can be opened for reading on POSIX systems and fails only when it is read, so a
  // successful open is not enough.
  EXPECT_FALSE(ReadWordList("/").has_value());
}

// A damaged list is refused, whatever its size or kind, after reading at
// most kLongestWordList bytes of it.
TEST(WordList, DamagedFilesAreNoList) {
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/tamoro-word-list-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  std::ifstream built(TAMORO_WORD_LIST, std::ios::binary);
  const std::string list((std::istreambuf_iterator<char>(built)), {});
  // Without this check a list that could not be read would be empty, and the rows cut from it
  // would no longer test damage to a real list.
  ASSERT_GT(list.size(), 1000u);
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(28);
  std::string noise(65536, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  struct Case {
    const char* name;
    // The cut row ends two bytes after a line feed near the middle, inside the next word's line.
    // The noise after a good header gets past the first line, so the sections themselves must be
    // checked.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut mid-line", list.substr(0, list.find('\n', list.size() / 2) + 3)},
      {"without its last line feed", list.substr(0, list.size() - 1)},
      {"random bytes", noise},
      {"random bytes after the header", "tamoro lesson words 2\n" + noise},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before ReadWordList opens it.
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_FALSE(ReadWordList(path).has_value()) << c.name;
    std::remove(path.c_str());
  }
  // 1 GiB (sparse, so that it takes no disk): refused after the limit.
  const std::string huge = dir + "/huge";
  std::ofstream(huge, std::ios::binary) << list;
  // The file starts with the complete good list and is extended with zero bytes, so a reader that
  // stopped checking after the list would accept it.
  ASSERT_EQ(truncate(huge.c_str(), off_t{1} << 30), 0);
  EXPECT_FALSE(ReadWordList(huge).has_value());
  std::remove(huge.c_str());
  // A FIFO is not waited on.
  const std::string fifo = dir + "/fifo";
  // Nothing ever opens the FIFO for writing, so an ordinary blocking open for reading would hang
  // the test instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(ReadWordList(fifo).has_value());
  std::remove(fifo.c_str());
  // rmdir removes only an empty directory, which is why each file is removed right after its
  // check.
  rmdir(dir.c_str());
  EXPECT_TRUE(ReadWordList(TAMORO_WORD_LIST).has_value());
}

// The list the build makes from the dictionary.
TEST(WordList, BuiltListHoldsCommonWordsOfBothPaths) {
  const std::optional<WordList> list = ReadWordList(TAMORO_WORD_LIST);
  ASSERT_TRUE(list.has_value());
  for (LessonPath path : {LessonPath::Kana, LessonPath::Romaji}) {
    const PathWords& words = list->Of(path);
    EXPECT_GE(words.size(), 20000u);
    // Every word a step may use needs only that step's keys.
    const std::size_t keys = UnlockedKeys(path, StepCount(path)).size();
    for (std::size_t n = 1; n <= keys; ++n) {
      const std::size_t within = words.WordsWithin(n);
      if (within > 0) {
        // bit_width is the position of the furthest key needed, counted from 1: a mask of 0b101
        // gives 3, so that word needs the first three keys. Checking the last word inside the
        // count and the first one outside pins the boundary from both sides. The guard on `within`
        // keeps the index from wrapping below 0.
        EXPECT_LE(std::bit_width(words.KeyMask(within - 1)), static_cast<int>(n));
      }
      if (within < words.size()) {
        EXPECT_GT(std::bit_width(words.KeyMask(within)), static_cast<int>(n));
      }
    }
  }
  // The written form of a word, empty when the list lacks it.
  auto written = [](const PathWords& words, std::string_view word) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words.Word(i) == word) return std::string(words.Written(i));
    }
    return std::string();
  };
  EXPECT_EQ(written(list->Of(LessonPath::Kana), HalfWidthBytes("ｶﾞｯｺｳ").value()), Sjis("学校"));
  EXPECT_EQ(written(list->Of(LessonPath::Romaji), "gakkou"), Sjis("学校"));
  EXPECT_EQ(written(list->Of(LessonPath::Romaji), "denwa"), Sjis("電話"));
  EXPECT_EQ(written(list->Of(LessonPath::Kana), HalfWidthBytes("ﾃﾞﾝﾜ").value()), Sjis("電話"));
  // Home-row words beyond the commonest readings are in.
  EXPECT_FALSE(written(list->Of(LessonPath::Kana), HalfWidthBytes("ﾊﾏ").value()).empty());
  // Only the presence of a written form is checked, because which surface a reading gets depends
  // on the costs in the dictionary.
  EXPECT_FALSE(written(list->Of(LessonPath::Kana), HalfWidthBytes("ﾊﾊ").value()).empty());
}

}  // namespace
}  // namespace tamoro::lessons
