// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/verdict_texts.h"

#include <array>
#include <map>
#include <vector>

#include "base/cp932.h"
#include "base/decimal.h"

namespace tamoro {
namespace {

// JudgeTime numbers its places up to kTopTimePlaces; a place above kPlaces would get the empty
// text.
constexpr int kPlaces = 5;

// Each place text is the course name between these two parts.
struct PlaceParts {
  const char* before;
  const char* after;
};

// Ordered by place, so index 0 is place 1. The fifth text opens with the course name, hence its
// empty first part.
constexpr PlaceParts kPlaceParts[kPlaces] = {
    {"おめでとう！！ ", "コースの最高記録がでました。"},
    {"やりました。", "コースの第２位の記録です。次は最高記録を目指せ！"},
    {"よし！ ", "コースの第３位の記録です。これで満足するな。"},
    {"おー  ", "コースの第４位の記録がでました。でも、まだまだ上がありますよ。"},
    {"", "コースの第５位の記録のようですね。さあ、これからです！"},
};

// The default wordings, indexed by band from slowest to fastest; a course may replace single ones.
// A list shorter than kBandCount would still compile and leave null pointers for the conversion.
constexpr const char* kBands[kBandCount] = {
    "なんでやねんッ もうきみとはやってれんわッ。",
    "まだまだダメですね。もっとがんばれ！",
    "あなたの実力はこの程度ではないはずです！",
    "まさかこんなタイムで満足しているんじゃないでしょうね。",
    "まだまだこれからです。もっと上を目指せ！",
    "ウーン。こんな感じかな。あなたならもっとがんばれると思うんですが。",
    "結構うまく打てるようになってきたじゃないですか。",
    "ウン、明らかに指使いが良くなってきていますよ。",
    "そうです。その動きを忘れないでください！！",
    "そのなめらかな指先の動き。まるで全盛時の私を見てる様です。",
    "うまくなりましたね～ あなたにはもう何も教えることはありません。",
    "今まで偉そうに言って申し訳ございません、師匠。",
    "ガラッと毛ヅヤが変わって、カイ食いも良くなってきました。",
};

// The order matters: MainText picks the index as the final ticks modulo kTipCount, so moving or
// adding a tip changes which one a given time shows.
constexpr const char* kTips[kTipCount] = {
    "キーボードはなるべく見ない。これがブラインドタッチへの近道です。",
    "一文字打てば、ホームポジションに戻す。それが基本です。",
    "手を必要以上に動かさない。 指の位置を把握していないとミスタイプが多くなりますよ。",
    "急がば回れ。時間がかかっても正しい指使いで。",
    "慣れが肝心。指先が気にならなくなれば一人前です。",
    "普段から指使いに気を付けて。",
    "やせ蛙 負けるな一茶 ここにあり",
    "ローマは一日にしてならず",
    "楽は苦の種、苦は楽の種",
    "狭い日本 そんなに急いでどこへ行く",
    "急いてはことをし損じる",
};

struct CourseTexts {
  std::array<std::string, kPlaces> places;
  std::array<std::string, kBandCount> bands;
};

// Needs a non-null placeName, which TextsOf checks before calling. The name is joined in before
// the conversion, so it must be UTF-8 like the parts around it.
CourseTexts BuildCourseTexts(const CourseVerdicts& verdicts) {
  CourseTexts texts;
  for (int p = 0; p < kPlaces; ++p) {
    texts.places[p] =
        Sjis(std::string(kPlaceParts[p].before) + verdicts.placeName + kPlaceParts[p].after);
  }
  for (int b = 0; b < kBandCount; ++b) texts.bands[b] = Sjis(kBands[b]);
  // Runs after the defaults are filled in, or they would overwrite the course's own wordings. The
  // band indexes the array directly and must lie in 0..12.
  for (const BandOverride& o : verdicts.bandOverrides) texts.bands[o.band] = Sjis(o.text);
  return texts;
}

// The texts of every course that has place texts.
const CourseTexts* TextsOf(Course course) {
  // Built once, at the first call, and never changed afterwards, so the references handed out by
  // PlaceText and BandText stay valid.
  static const std::map<Course, CourseTexts> texts = [] {
    std::map<Course, CourseTexts> all;
    for (const CourseRow& row : CourseRows()) {
      if (row.verdicts.placeName) all.emplace(row.course, BuildCourseTexts(row.verdicts));
    }
    return all;
  }();
  auto it = texts.find(course);
  return it == texts.end() ? nullptr : &it->second;
}

// Gives the functions that return references something lasting to refer to when there is no text.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

const std::string& PlaceText(Course course, int place) {
  const CourseTexts* texts = TextsOf(course);
  // Checked before the subtraction below, since place 0 would otherwise index element -1.
  if (texts == nullptr || place < 1 || place > kPlaces) return Empty();
  return texts->places[place - 1];
}

const std::string& BandText(Course course, int band) {
  const CourseTexts* texts = TextsOf(course);
  if (texts == nullptr || band < 0 || band >= kBandCount) return Empty();
  return texts->bands[band];
}

const std::string& TipText(int index) {
  static const std::vector<std::string> tips = [] {
    std::vector<std::string> converted;
    for (const char* tip : kTips) converted.push_back(Sjis(tip));
    return converted;
  }();
  if (index < 0 || index >= kTipCount) return Empty();
  return tips[index];
}

const std::string& WaitingText() {
  static const std::string text =
      Sjis("しばらくは、じっくりとあなたの実力を見させてもらいますよ。");
  return text;
}

// Returned by value because the count is part of the text. The caller decides whether a remark is
// due; any count is accepted here.
std::string MistypeRemark(std::int16_t missCount) {
  static const std::string kBefore = Sjis("それにしても");
  static const std::string kAfter = Sjis("回もミスタイプしてはいけませんね。");
  return "\n" + kBefore + DecimalText(missCount) + kAfter;
}

}  // namespace tamoro
