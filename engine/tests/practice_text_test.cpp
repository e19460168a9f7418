// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/cp932.h"
#include "engine/random_line.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

// Follows a practice text from the file's bytes to the cells on display: loading and filtering,
// the caption or warning after opening, the random generator, filling the line, and showing it.
// Most tests write a file into the temporary directory, point PracticePath at it, load it and then
// call FillLine or ShowLine, so the load has to come first. The engine keeps its text buffer from
// one load to the next within a test, and several expectations depend on what an earlier load left
// there.
std::string Loaded(const PracticeEngine& e) {
  return std::string(e.Text().PracticeText.begin(),
                     e.Text().PracticeText.begin() + e.Text().TextLength);
}

// A practice file's bytes and the practice text a load makes of them.
struct LoadCase {
  const char* name;
  std::string bytes;
  // Its size is also the count LoadPracticeText has to return.
  std::string text;
};

class PracticeTextTest : public EngineTest {
 protected:
  // Runs all cases on one engine, rewriting the same file, so a shorter text follows a longer one
  // and Loaded has to cut at the new length.
  void ExpectLoads(std::initializer_list<LoadCase> cases) {
    for (const LoadCase& c : cases) {
      testing::Arrange(
          engine, [&](PracticeState& s) { s.paths.PracticePath = dir.Write("text", c.bytes); });
      EXPECT_EQ(engine.LoadPracticeText(), static_cast<std::int16_t>(c.text.size())) << c.name;
      EXPECT_EQ(Loaded(engine), c.text) << c.name;
    }
  }
};

// Joins the expected character of each cell, the one TypeCorrectly would type, including cells
// filled from behind the end of the text.
std::string LineOf(const PracticeEngine& e) {
  std::string line;
  for (const auto& entry : e.Challenge().LineText) line += static_cast<char>(entry[0]);
  return line;
}

TEST_F(PracticeTextTest, LoadKeepsOnlyPracticeCharacters) {
  // The first literal is split because \x1a followed by C and D would be read as one longer hex
  // escape; the length 5 counts AB, the mark and CD. Of the katakana edges, 0xa1 and 0xdf stay
  // while 0xa0 and 0xe0 go, and 0x7e stays while 0x7f goes.
  ExpectLoads({
      {"end-of-file mark",
       std::string("AB\x1a"
                   "CD",
                   5),
       "AB"},
      {"line ends and blanks", "a b\r\nc\td\n", "abcd"},
      {"double-byte pair gives its second byte", "\x83\x41", "A"},
      {"second bytes outside the ranges", Sjis("あン"), ""},
      {"katakana range edges", "\xa0\xa1\xdf\xe0\x7e\x7f", "\xa1\xdf\x7e"},
      {"one character", "!", "!"},
      {"150 characters", std::string(100, 'x') + std::string(50, 'y'), std::string(100, 'x')},
      {"empty", "", ""},
  });
}

// A file written in UTF-8 gives the bytes its text has in code page 932;
// a code page 932 file is read byte for byte, and the byte rules (the end
// mark, the 100-character limit) hold for both.
TEST_F(PracticeTextTest, LoadReadsAUtf8FileAsItsKana) {
  // The 100-character limit counts converted characters: 50 letters, two for ガ (the kana and its
  // voiced mark) and 48 more letters. Kanji vanish from a UTF-8 file, but in code page 932 学校 is
  // 8a 77 8d 5a, whose second bytes are kept as "wZ". In the invalid case the bytes e3 82 a2 ff 5a
  // are read as code page 932, which leaves a2 and Z.
  ExpectLoads({
      {"UTF-8 katakana", "ガッコウ ハマ\n", Sjis("ｶﾞｯｺｳﾊﾏ")},
      {"UTF-8 hiragana and full-width ASCII", "ぱーく　ＯＫ\r\n", Sjis("ﾊﾟｰｸOK")},
      {"UTF-8 with a byte order mark and kanji", "\xef\xbb\xbf学校ガッコウ", Sjis("ｶﾞｯｺｳ")},
      {"UTF-8 end mark", "アイ\x1aウエ", Sjis("ｱｲ")},
      {"UTF-8 past 100 characters", std::string(50, 'a') + "ガ" + std::string(60, 'b'),
       std::string(50, 'a') + Sjis("ｶﾞ") + std::string(48, 'b')},
      {"code page 932 half-width katakana", Sjis("ｶﾞｯｺｳ ﾊﾏ\r\n"), Sjis("ｶﾞｯｺｳﾊﾏ")},
      {"code page 932 kanji", Sjis("学校 ｶﾞｯｺｳ"), "wZ" + Sjis("ｶﾞｯｺｳ")},
      {"invalid UTF-8", "ア\xffZ", "\xa2Z"},
  });
}

// Only the first MiB is read; a UTF-8 character it cuts in two is left out,
// so that the file is still read as UTF-8.
TEST_F(PracticeTextTest, LoadLeavesOutAUtf8CharacterCutAtTheEndOfWhatIsRead) {
  constexpr std::size_t kReadBytes = std::size_t{1} << 20;
  std::string bytes = "ハ";
  // ハ takes 3 bytes and the spaces 1048571, so the 3 bytes of ア start 2 before the limit and its
  // last byte falls outside. The spaces are filtered out, which leaves one character.
  bytes += std::string(kReadBytes - bytes.size() - 2, ' ') + "ア";
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.paths.PracticePath = dir.Write("cut", bytes); });
  EXPECT_EQ(engine.LoadPracticeText(), 1);
  EXPECT_EQ(Loaded(engine), Sjis("ﾊ"));
}

TEST_F(PracticeTextTest, ShorterTextLeavesTheOlderCharactersBehindIt) {
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.paths.PracticePath = dir.Write("long", "ABCDEFGH"); });
  engine.LoadPracticeText();
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.paths.PracticePath = dir.Write("short", "xy"); });
  engine.LoadPracticeText();
  // Reads past the new TextLength of 2 on purpose: the load overwrote two positions, C to H remain
  // from the first file, and the last two are the buffer's initial spaces.
  EXPECT_EQ(
      std::string(engine.Text().PracticeText.begin(), engine.Text().PracticeText.begin() + 10),
      "xyCDEFGH  ");
}

TEST_F(PracticeTextTest, FailedLoadWarnsAndKeepsTheCaption) {
  for (const char* name : {"missing", "empty"}) {
    fakes.messages.shown.clear();
    testing::Arrange(engine, [&](PracticeState& s) {
      // File just builds a path, so "missing" does not exist, while "empty" is written with no
      // bytes; both have to fail in the same way.
      s.paths.PracticePath = name == std::string("empty") ? dir.Write("empty", "") : dir.File(name);
    });
    // Set beforehand so that the false below shows the failed load cleared it.
    testing::Arrange(engine, [&](PracticeState& s) { s.text.TextLoaded = true; });
    engine.OpenPracticeFile();
    EXPECT_FALSE(engine.Text().TextLoaded) << name;
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << name;
    EXPECT_EQ(fakes.messages.shown[0].text, Sjis("ファイルを読み込めませんでした。"));
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
    // "Tamoro" is the caption the fake starts with, so any SetCaption with a file name would show
    // here.
    EXPECT_EQ(fakes.display.caption, "Tamoro") << name;
  }
}

TEST_F(PracticeTextTest, SuccessfulLoadNamesFileAndUserInTheCaption) {
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.paths.PracticePath = dir.Write("text", "abc"); });
  engine.OpenPracticeFile();
  EXPECT_TRUE(engine.Text().TextLoaded);
  EXPECT_EQ(fakes.display.caption,
            Sjis("Tamoro-") + engine.Paths().PracticePath + Sjis(" [未登録]"));
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = Sjis("太郎"); });
  // Setting the user through Arrange changes the state alone; the caption follows with this call.
  engine.UpdateTitle();
  EXPECT_EQ(fakes.display.caption, Sjis("Tamoro-") + engine.Paths().PracticePath + Sjis(" [太郎]"));
}

TEST(RandomLine, ReproducesTheLibraryGenerator) {
  LibraryRandom random;
  // Pairs of a seed and its first draw. The draws modulo 10 are 5, 5 and 9, the positions expected
  // below for cells 0, 1 and 2 at second 1000.
  const int expected[][2] = {{1000, 18625}, {4000, 8965}, {9000, 3789}};
  for (const auto& [seed, draw] : expected) {
    random.Seed(static_cast<std::uint16_t>(seed));
    EXPECT_EQ(random.Draw(), draw) << seed;
  }
  EXPECT_EQ(RandomLinePosition(0, 1000, 10), 5);
  EXPECT_EQ(RandomLinePosition(1, 1000, 10), 5);
  EXPECT_EQ(RandomLinePosition(2, 1000, 10), 9);
  EXPECT_EQ(RandomLinePosition(2, 1000 + 65536, 10), 9);  // only the second mod 65536 counts
  EXPECT_EQ(RandomLinePosition(7, 1000, 0), 0);           // no text: position 0, no division by 0
}

TEST_F(PracticeTextTest, RandomLineDependsOnlyOnTheSecond) {
  // Each digit equals its position, so the line spells out the positions drawn: "559" matches the
  // 5, 5 and 9 of the test above.
  testing::Arrange(
      engine, [&](PracticeState& s) { s.paths.PracticePath = dir.Write("text", "0123456789"); });
  engine.LoadPracticeText();
  fakes.clock.seconds = 1000;
  engine.FillLine();
  const std::string first = LineOf(engine);
  EXPECT_EQ(first.substr(0, 3), "559");
  // The clock has not moved, so a second fill has to repeat the line; a generator that carried on
  // from its last draw would fail here.
  engine.FillLine();
  EXPECT_EQ(LineOf(engine), first);

  // The digits 1 to 9 still lie behind the Q, so a position drawn beyond the new length of 1 would
  // show up in the line.
  testing::Arrange(engine, [&](PracticeState& s) { s.paths.PracticePath = dir.Write("one", "Q"); });
  engine.LoadPracticeText();
  engine.FillLine();
  EXPECT_EQ(LineOf(engine), std::string(20, 'Q'));
}

TEST_F(PracticeTextTest, TextOrderStartsAtTheBeginningAndContinuesWhileRunning) {
  testing::Arrange(engine, [&](PracticeState& s) {
    s.paths.PracticePath = dir.Write("text", "abcdefghijklmnopqrstuvwxyz");
  });
  engine.LoadPracticeText();
  testing::Arrange(engine, [&](PracticeState& s) {
    s.options.RandomOrder = 0;
    // A leftover position that a fill outside a challenge has to ignore: the line starts at "a",
    // not at "h".
    s.text.TextPos = 7;
  });
  engine.FillLine();
  EXPECT_EQ(LineOf(engine), "abcdefghijklmnopqrst");
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.Running = true; });
  engine.FillLine();
  EXPECT_EQ(LineOf(engine), "uvwxyz              ");  // on into the initial spaces
}

// A course longer than the 100-position buffer reads on from position 0.
TEST_F(PracticeTextTest, TextOrderWrapsAtTheEndOfTheBuffer) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += static_cast<char>('0' + i % 10);
  testing::Arrange(engine,
                   [&](PracticeState& s) { s.paths.PracticePath = dir.Write("text", text); });
  engine.LoadPracticeText();
  testing::Arrange(engine, [&](PracticeState& s) {
    s.options.RandomOrder = 0;
    // Without a running challenge the fill would start at position 0 and ignore the 90 set below.
    s.challenge.Running = true;
    s.text.TextPos = 90;
  });
  engine.FillLine();
  EXPECT_EQ(LineOf(engine), "01234567890123456789");
  // Positions 90 to 99 and then 0 to 9 make the 20 cells, so the next line starts at 10. The text
  // repeats every 10 characters, so the position tells more about the wrap than the line does.
  EXPECT_EQ(engine.Text().TextPos, 10);
}

TEST_F(PracticeTextTest, ShowLineFillsTheFirstCountCells) {
  testing::Arrange(engine, [&](PracticeState& s) {
    s.paths.PracticePath = dir.Write("text", "a&bcdefghijklmnopqrstu");
  });
  engine.LoadPracticeText();
  testing::Arrange(engine, [&](PracticeState& s) { s.options.RandomOrder = 0; });
  engine.FillLine();
  struct Case {
    std::int16_t count;
    // The count is held between 0 and the 20 cells: -3 fills none and 25 fills 20.
    int filled;
  } cases[] = {{-3, 0}, {0, 0}, {5, 5}, {20, 20}, {25, 20}};
  for (const Case& c : cases) {
    // Old content in all cells shows that ShowLine also empties those beyond the count.
    fakes.display.cells.fill("old");
    engine.ShowLine(c.count);
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(fakes.display.cells[i].empty(), i >= c.filled) << c.count << " cell " << i;
    }
  }
  EXPECT_EQ(fakes.display.cells[1], "&&");  // shows as one ampersand
  EXPECT_EQ(fakes.display.cells[2], "b");
}

}  // namespace
}  // namespace tamoro::testing
