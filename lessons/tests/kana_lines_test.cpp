// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/kana_lines.h"

#include <gtest/gtest.h>

#include "base/utf8_practice_text.h"

namespace tamoro::lessons {
namespace {

// Lines of 20 cells written in half-width kana, "|" between the lines.
std::string Lines(std::string_view text) {
  std::string bytes = PracticeBytesOfUtf8(text, false).value_or(std::string(text));
  std::erase(bytes, '|');
  return bytes;
}

TEST(KanaLines, LaysOutTheKanaOfTheWordsInLinesOfTwentyCells) {
  struct Case {
    const char* romaji;
    std::string lines;
  } cases[] = {
      {"kasa gakkou", " ｶｻ ｶﾞｯｺｳ           "},
      // The lines of letters the kana were made from do not matter.
      {"kasa   gakkou          ", " ｶｻ ｶﾞｯｺｳ           "},
      // ｶｻ does not fit after three words: it opens the next line.
      {"shinbunn shinbunn gakkou kasa", " ｼﾝﾌﾞﾝ ｼﾝﾌﾞﾝ ｶﾞｯｺｳ  |ｶｻ                  "},
      // Made-up words of the letters become kana of the keys unlocked.
      {"kan", " ｯｶ                 "},
      {"fjfjf kasa", " ｯﾌｧｼﾞｬ ｶｻ" + std::string(10, ' ')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KanaLinesOfRomaji(c.romaji, "aksiuhogedjf"), Lines(c.lines)) << c.romaji;
  }
}

}  // namespace
}  // namespace tamoro::lessons
