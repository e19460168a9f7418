// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/verdict.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"
#include "engine/verdict_texts.h"

namespace tamoro::testing {
namespace {

using Kind = Judgement::Kind;
using Places = std::array<std::uint32_t, kTopTimePlaces>;

// Places count from 1, as PlaceText takes them, while bands count from 0.
Judgement Place(int p) { return {Kind::Place, p}; }
Judgement Band(int b) { return {Kind::Band, b}; }

// A time equal to a stored one ranks behind it: 100 is not below place 1's 100, so it gets place
// 2. 180 is not below place 5 either and falls through to the bands, where an average of 180 puts
// it in band 4, from 170 to 189.
TEST(JudgeTime, PlacesAgreeWithTheRanking) {
  const Places places = {100, 120, 140, 160, 180};
  const std::pair<std::uint32_t, Judgement> cases[] = {
      {99, Place(1)}, {100, Place(2)}, {120, Place(3)}, {179, Place(5)}, {180, Band(4)}};
  for (const auto& [t, judgement] : cases) {
    EXPECT_EQ(JudgeTime(t, places, 180), judgement) << t;
  }
}

// With an average of 300 the floors are 500, 370, 340, 310, 290 and so on down to 150, and each
// floor belongs to its own band: 370 is band 1, 369 band 2. Every time here is at least 140, the
// fifth place, so none is caught by the places first.
TEST(JudgeTime, BandsAroundTheAverage) {
  const Places places = {100, 110, 120, 130, 140};
  const std::pair<std::uint32_t, int> cases[] = {
      {500, 0}, {499, 1}, {370, 1}, {369, 2}, {340, 2}, {339, 3}, {310, 3},  {309, 4},  {290, 4},
      {289, 5}, {270, 5}, {269, 6}, {230, 7}, {210, 8}, {190, 9}, {170, 10}, {150, 11}, {149, 12}};
  for (const auto& [t, band] : cases) EXPECT_EQ(JudgeTime(t, places, 300), Band(band)) << t;
}

// With an average of 100, band 8 starts at 10, but the floor of band 9 would be -10 and wraps to
// 4294967286. A time of 9 therefore matches none of bands 9 to 11 and drops to band 12. In the
// last case the average plus 200 wraps to 98, so 150 is already in band 0.
TEST(JudgeTime, WrappedBoundsAndEmptyPlaces) {
  const Places empty{};
  EXPECT_EQ(JudgeTime(10, empty, 100), Band(8));
  EXPECT_EQ(JudgeTime(9, empty, 100), Band(12));
  EXPECT_EQ(JudgeTime(0, empty, 0), Band(12));  // no average yet: A - 10 wraps
  EXPECT_EQ(JudgeTime(10, empty, 0), Band(3));
  // Places out of order still give a place text to a time below place 5.
  EXPECT_EQ(JudgeTime(60, {60, 60, 60, 50, 70}, 300), Place(5));
  // An average near the top of the range wraps A + 200 to a small number.
  EXPECT_EQ(JudgeTime(150, empty, 0xFFFFFFFFu - 100), Band(0));
}

// A finished-challenge table for `column` with `count` challenges behind it.
StatsTableCells History(int column, std::uint32_t count, std::uint32_t average) {
  // The best times stay 0, which no unsigned time is below, so a judged time gets a band and never
  // a place. The other columns keep a count of 0 and so still wait.
  StatsTableCells table{};
  table[kCountRow][column] = count;
  table[kAverageRow][column] = average;
  return table;
}

// At an average of 300, 500 ticks give band 0 and 300 ticks band 4. The remark starts at the sixth
// mistype and follows the waiting text too, but never a tip. The custom course picks its tip by
// the remainder: 123 % 11 = 2.
TEST(VerdictText, ChoosesTheMainTextAndTheRemark) {
  const std::string waiting = WaitingText();
  const std::string remark6 = Sjis("\nそれにしても6回もミスタイプしてはいけませんね。");
  struct Case {
    const char* name;
    StatsTableCells table;
    Course course;
    std::uint16_t ticks;
    std::int16_t misses;
    std::string text;
  } cases[] = {
      {"25 challenges wait", History(0, 25, 300), Course::Vexla, 500, 0, waiting},
      {"26 challenges judge", History(0, 26, 300), Course::Vexla, 500, 0,
       BandText(Course::Vexla, 0)},
      {"column of the course", History(0, 26, 300), Course::Lidra, 500, 0, waiting},
      {"five mistypes", History(1, 30, 300), Course::Lidra, 300, 5, BandText(Course::Lidra, 4)},
      {"six mistypes", History(1, 30, 300), Course::Lidra, 300, 6,
       BandText(Course::Lidra, 4) + remark6},
      {"no course", StatsTableCells{}, Course::None, 1, 8,
       waiting + Sjis("\nそれにしても8回もミスタイプしてはいけませんね。")},
      {"custom tip, no remark", StatsTableCells{}, Course::Custom, 123, 20, TipText(2)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VerdictText(c.table, c.course, c.ticks, c.misses), c.text) << c.name;
  }
}

// Some wordings differ between courses by a single character: Qorin's band 0 has no closing full
// stop, and band 12 has one particle more for Vexla than for the others. Evening them out would
// fail here.
TEST(VerdictTexts, CourseTextsNameTheCourseAndKeepTheirOwnWording) {
  struct Case {
    std::string text;
    const char* utf8;
  } cases[] = {
      {PlaceText(Course::Vexla, 1), "おめでとう！！ Vexlaコースの最高記録がでました。"},
      {PlaceText(Course::Lidra, 2),
       "やりました。Lidraコースの第２位の記録です。次は最高記録を目指せ！"},
      {PlaceText(Course::Qorin, 3), "よし！ Qorinコースの第３位の記録です。これで満足するな。"},
      {PlaceText(Course::Vexla, 4),
       "おー  Vexlaコースの第４位の記録がでました。でも、まだまだ上がありますよ。"},
      {PlaceText(Course::Qorin, 5), "Qorinコースの第５位の記録のようですね。さあ、これからです！"},
      {BandText(Course::Vexla, 0), "なんでやねんッ もうきみとはやってれんわッ。"},
      {BandText(Course::Qorin, 0), "なんでやねんッ もうきみとはやってれんわッ"},
      {BandText(Course::Vexla, 6), "結構うまく打てるようになってきたじゃないですか。"},
      {BandText(Course::Lidra, 6), "結構うまく打てるようになってきたみたいじゃないか。"},
      {BandText(Course::Qorin, 10),
       "うまくなりましたね～ あなたにはもう何も教えることはありません。"},
      {BandText(Course::Vexla, 12), "ガラッと毛ヅヤが変わって、カイ食いも良くなってきました。"},
      {BandText(Course::Lidra, 12), "ガラッと毛ヅヤ変わって、カイ食いも良くなってきました。"},
      {BandText(Course::Qorin, 12), "ガラッと毛ヅヤ変わって、カイ食いも良くなってきました。"},
      {TipText(2),
       "手を必要以上に動かさない。 指の位置を把握していないとミスタイプが多くなりますよ。"},
      {TipText(6), "やせ蛙 負けるな一茶 ここにあり"},
  };
  // The comparison is between code page 932 bytes, so the UTF-8 original serves as the readable
  // label of a failure.
  for (const Case& c : cases) EXPECT_EQ(c.text, Sjis(c.utf8)) << c.utf8;
  EXPECT_EQ(Sjis("～"), "\x81\x60");  // the wave dash of band 10 in code page 932
}

// Outside the valid range the functions answer with an empty string instead of failing, so a gap
// in the tables would show up only as a blank message. Custom has no place texts, and 13 is one
// past the last band.
TEST(VerdictTexts, EveryTextIsThere) {
  for (Course course : {Course::Vexla, Course::Lidra, Course::Qorin}) {
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(PlaceText(course, p).empty());
    for (int b = 0; b < kBandCount; ++b) EXPECT_FALSE(BandText(course, b).empty());
  }
  for (int i = 0; i < kTipCount; ++i) EXPECT_FALSE(TipText(i).empty()) << i;
  EXPECT_TRUE(PlaceText(Course::Custom, 1).empty());
  EXPECT_TRUE(BandText(Course::Vexla, 13).empty());
}

// The saying of tip 8 is eleven full-width characters.
TEST(VerdictTexts, TipEightIsElevenFullWidthCharacters) {
  const std::string& tip = TipText(8);
  EXPECT_EQ(tip.size(), 22u);
  // Steps by two because only the first byte of each pair has to be a lead byte.
  for (std::size_t i = 0; i < tip.size(); i += 2) {
    EXPECT_TRUE(IsLeadByte(static_cast<unsigned char>(tip[i]))) << i;
  }
}

TEST(ShowVerdict, PutsTheTextIntoTheBalloon) {
  FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  fakes.display.message = "old";
  engine.MarkCourse(Course::Custom);
  // 58 ticks leave a remainder of 3 when divided by the 11 tips, which selects tip 3.
  testing::Arrange(engine, [&](PracticeState& s) { s.challenge.FinalTicks = 11 * 5 + 3; });
  engine.ShowVerdict();
  EXPECT_EQ(fakes.display.message, Sjis("急がば回れ。時間がかかっても正しい指使いで。"));
}

}  // namespace
}  // namespace tamoro::testing
