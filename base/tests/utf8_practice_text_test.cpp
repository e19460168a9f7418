// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/utf8_practice_text.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "base/half_width_kana.h"

namespace tamoro {
namespace {

// Checks which file beginnings PracticeBytesOfUtf8 converts to practice bytes and which it refuses
// with nullopt. Each test walks a table: conversions, refusals, then texts cut at the end of the
// part read. Expected kana are written as half-width katakana and turned into bytes here, so a row
// shows the text it expects.
std::string Kana(const char* halfWidth) { return HalfWidthBytes(halfWidth).value(); }

TEST(Utf8PracticeText, GivesTheBytesTheKanaKeyboardTypes) {
  struct Case {
    const char* name;
    std::string utf8;
    // A plain string, so a nullopt result fails the row as well. ガ expects two bytes, ｶ and the
    // voicing mark. The kanji after a byte order mark give nothing, yet " abc" remains because the
    // mark alone makes the text UTF-8.
    std::string bytes;
  } cases[] = {
      {"katakana", "ガッコウ ハマ", Kana("ｶﾞｯｺｳ") + " " + Kana("ﾊﾏ")},
      {"hiragana as katakana", "がっこう はま", Kana("ｶﾞｯｺｳ") + " " + Kana("ﾊﾏ")},
      {"voiced and semi-voiced", "ヴバパぢぽ", Kana("ｳﾞﾊﾞﾊﾟﾁﾞﾎﾟ")},
      {"small kana", "ァィゥェォャュョッぁゃっ", Kana("ｧｨｩｪｫｬｭｮｯｧｬｯ")},
      {"long mark and punctuation", "ラーメン。「ア」、ア・イ", Kana("ﾗｰﾒﾝ｡｢ｱ｣､ｱ･ｲ")},
      {"separate and combining voicing marks", "カ゛ハ゜カ\u3099ハ\u309A", Kana("ｶﾞﾊﾟｶﾞﾊﾟ")},
      {"half-width katakana", "ﾃｽﾄ ｶﾞ", Kana("ﾃｽﾄ") + " " + Kana("ｶﾞ")},
      {"full-width ASCII", "ＡＢＣ１２３！～", "ABC123!~"},
      {"mixed with ASCII and line ends", "abc アイ\r\n123\n", "abc " + Kana("ｱｲ") + "\r\n123\n"},
      {"characters without a practice byte", "漢字カナ☆ヵヶヮ　é", Kana("ｶﾅ")},
      {"byte order mark", "\xef\xbb\xbfアイ", Kana("ｱｲ")},
      {"byte order mark before kanji and ASCII", "\xef\xbb\xbf漢字 abc", " abc"},
      {"nothing after the end-of-file mark is read", "アイ\x1a\xff\x81", Kana("ｱｲ")},
  };
  // The end-of-file row passes only if the text is cut at byte 26 before decoding: the \xff behind
  // it can lead no character.
  for (const Case& c : cases) {
    EXPECT_EQ(PracticeBytesOfUtf8(c.utf8, false), c.bytes) << c.name;
  }
}

// Rows fail at one of two steps: decoding (\xed\xa0\x80 would be U+D800), or finding neither a
// byte order mark nor a character from U+0800 up with practice bytes.
TEST(Utf8PracticeText, LeavesOtherFilesToBeReadByteForByte) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"ASCII only", "asdf jkl;\r\n"},
      {"empty", ""},
      {"code page 932 half-width katakana", Sjis("ｶﾞｯｺｳ ﾊﾏ\r\n")},
      {"code page 932 kanji and kana", Sjis("漢字とカナ\r\n")},
      {"cut character inside the text", "ア\xe3\x82 イ"},
      {"overlong forms", "ア\xc0\xaf"},
      {"overlong three-byte form", "ア\xe0\x80\xaf"},
      {"surrogate", "ア\xed\xa0\x80"},
      {"beyond U+10FFFF", "ア\xf4\x90\x80\x80"},
      {"ASCII before the end-of-file mark, UTF-8 after it", "abc\x1aアイ"},
      // Pairs of half-width kana that read as two-byte UTF-8 (ﾃｽ as U+00FD).
      {"code page 932 kana that are valid UTF-8", Sjis("ﾃｽ ﾃｽ\r\n")},
      {"UTF-8 with two-byte characters only", "caf\xc3\xa9 \xd0\xb4\r\n"},
      // ﾃｽ燿｡abc in code page 932 is valid UTF-8 (U+07BD U+0821 abc), of which
      // no practice character beyond ASCII comes.
      {"code page 932 kana that read as a three-byte character",
       "\xde\xbd\xe0\xa0\xa1"
       "abc"},
      {"UTF-8 kanji without a byte order mark", "漢字 abc\r\n"},
  };
  for (const Case& c : cases) {
    // An empty string would not pass here: nullopt tells the caller that the bytes were not
    // converted.
    EXPECT_EQ(PracticeBytesOfUtf8(c.bytes, false), std::nullopt) << c.name;
  }
}

// A file longer than the part read may end that part inside a character.
TEST(Utf8PracticeText, LeavesOutACharacterCutAtTheEndOfWhatIsRead) {
  struct Case {
    std::string bytes;
    // With true, a lead byte among the last three that lacks continuation bytes is dropped with
    // its tail; with false the same bytes make the text malformed.
    bool mayGoOn;
    std::optional<std::string> result;
  } cases[] = {
      {"ア\xe3", true, Kana("ｱ")},         {"ア\xe3\x82", true, Kana("ｱ")},
      {"ア\xf0\x9f\x98", true, Kana("ｱ")}, {"アイ", true, Kana("ｱｲ")},
      {"ア\xe3\x82", false, std::nullopt}, {"ア\x82", true, std::nullopt},
      {"\xe3\x82", true, std::nullopt},
  };
  // In "ア\x82" the last three bytes are all continuation bytes, so nothing is cut and decoding
  // fails. "\xe3\x82" is cut to an empty text, which holds no kana.
  for (const Case& c : cases) {
    EXPECT_EQ(PracticeBytesOfUtf8(c.bytes, c.mayGoOn), c.result) << c.bytes << " " << c.mayGoOn;
  }
}

}  // namespace
}  // namespace tamoro
