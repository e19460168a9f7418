// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/half_width_kana.h"
#include "lessons/romaji.h"

namespace tamoro::lessons {
namespace {

// Checks the two ways a katakana reading becomes keys: half-width bytes for the kana layout and
// letters for the romaji path. Each way has a table of readings with the expected spelling and a
// list of readings that must give nullopt. The half-width expectations pass through
// HalfWidthBytes, so one check against raw bytes pins that helper as well.
TEST(HalfWidthKana, SpellsReadingsAsTheKanaKeyboardTypesThem) {
  struct Case {
    const char* reading;
    const char* halfWidth;
  } cases[] = {
      {"ガッコウ", "ｶﾞｯｺｳ"},
      {"パン", "ﾊﾟﾝ"},
      {"ヴァイオリン", "ｳﾞｧｲｵﾘﾝ"},
      {"ジュウニガツ", "ｼﾞｭｳﾆｶﾞﾂ"},
      {"ヂヅ", "ﾁﾞﾂﾞ"},
      {"ボポホ", "ﾎﾞﾎﾟﾎ"},
      {"ヲンー", "ｦﾝｰ"},
      {"ァィゥェォ", "ｧｨｩｪｫ"},
      {"ッツ", "ｯﾂ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HalfWidthFromKatakana(c.reading), HalfWidthBytes(c.halfWidth)) << c.reading;
  }
  EXPECT_EQ(HalfWidthBytes("ﾊﾏ"), "\xca\xcf");
}

TEST(HalfWidthKana, RefusesWhatTheKanaKeyboardCannotType) {
  // ヮ, ヵ and ヶ have no half-width form, hiragana and Latin letters are not katakana, and the last
  // string is a UTF-8 sequence cut short.
  for (const char* reading : {"ヮ", "ヵ", "ヶ", "かな", "カナa", "", "\xe3\x82"}) {
    EXPECT_FALSE(HalfWidthFromKatakana(reading).has_value()) << reading;
  }
  EXPECT_FALSE(HalfWidthBytes("ア").has_value());  // full width
}

// The nullopt rows hold ー, which has no letters here. ゲンイン and ホンノ show ン before a vowel and
// before n, シンブン both the single n and the final nn.
TEST(Romaji, SpellsWordsAsTheInputMethodsAcceptThem) {
  struct Case {
    const char* reading;
    std::optional<std::string> romaji;
  } cases[] = {
      {"シンブン", "shinbunn"},   {"ゲンイン", "genninn"},    {"コンヤ", "konnya"},
      {"ホンノ", "honnno"},       {"ガッコウ", "gakkou"},     {"マッチ", "macchi"},
      {"ザッシ", "zasshi"},       {"キョウ", "kyou"},         {"ジャマ", "jama"},
      {"ツヅク", "tsuduku"},      {"ハナヂ", "hanadi"},       {"フジ", "fuji"},
      {"パーティ", std::nullopt}, {"ティーム", std::nullopt}, {"ディスク", "dhisuku"},
      {"ヴィオラ", "viora"},      {"ファン", "fann"},         {"ウェブ", "webu"},
  };
  for (const Case& c : cases) EXPECT_EQ(RomajiFromKatakana(c.reading), c.romaji) << c.reading;
}

TEST(Romaji, RefusesWordsWithoutOneSpelling) {
  // ー has no letter; ッ needs a consonant after it; ァ alone, ッン and
  // non-katakana have no syllable here.
  for (const char* reading : {"コーヒー", "アッ", "ッア", "ァ", "ヒッン", "ヮ", "かな", ""}) {
    EXPECT_FALSE(RomajiFromKatakana(reading).has_value()) << reading;
  }
}

}  // namespace
}  // namespace tamoro::lessons
