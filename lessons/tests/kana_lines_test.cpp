// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/kana_lines.h"

#include <gtest/gtest.h>

#include "base/utf8_practice_text.h"

namespace tamoro::lessons {
namespace {

// Lines of 20 cells written in half-width kana, "|" between the lines,
// padded with spaces to the text's 100 cells.
std::string Lines(std::string_view text) {
  std::string bytes = PracticeBytesOfUtf8(text, false).value_or(std::string(text));
  std::erase(bytes, '|');
  bytes.resize(100, ' ');
  return bytes;
}

TEST(KanaLines, LaysOutTheKanaOfTheWordsInLinesOfTwentyCells) {
  struct Case {
    const char* romaji;
    int count;
    std::string lines;
  } cases[] = {
      {"kasa gakkou", 9, " ｶｻ ｶﾞｯｺｳ"},
      // The lines of letters the kana were made from do not matter.
      {"kasa   gakkou          ", 9, " ｶｻ ｶﾞｯｺｳ"},
      // ｶｻ does not fit after three words: it opens the next line.
      {"shinbunn shinbunn gakkou kasa", 22, " ｼﾝﾌﾞﾝ ｼﾝﾌﾞﾝ ｶﾞｯｺｳ  |ｶｻ"},
      // Made-up words of the letters become kana of the keys unlocked.
      {"kan", 3, " ｯｶ"},
      {"fjfjf kasa", 10, " ｯﾌｧｼﾞｬ ｶｻ"},
      // The last line ends at the count: a word that does not fit its
      // last cells gives way to a later one that does.
      {"gakkou shinbunn kasa", 9, " ｶﾞｯｺｳ ｶｻ"},
      // A cell left over, and no word of one kana: a made-up one.
      {"kasa kasa", 8, " ｶｻ ｶｻ ｱ"},
      // A word cut at the count would be one past it.
      {"kasa gakkou", 5, " ｶｻ ｱ"},
      // Words that run out leave no blank cells to type either.
      {"kasa", 24, " ｶｻ ｯﾌｧ ｯﾌｧ ｯﾌｧ ｯﾌｧｱ|ｯﾌｧｱ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KanaLinesOfRomaji(c.romaji, "aksiuhogedjf", c.count), Lines(c.lines)) << c.romaji;
  }
}

}  // namespace
}  // namespace tamoro::lessons
