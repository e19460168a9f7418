// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/romaji_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "base/half_width_kana.h"
#include "base/utf8_practice_text.h"
#include "lessons/romaji_rules.h"
#include "lessons/word_list.h"

namespace tamoro::lessons {
namespace {

struct Typed {
  int misses = 0;
  std::string missedGuides;  // the key the guide showed at each miss
};

Typed TypeKeys(RomajiMatcher& matcher, std::string_view keys) {
  Typed typed;
  for (char key : keys) {
    const RomajiMatcher::Judgement j = matcher.Key(static_cast<unsigned char>(key));
    if (!j.hit) {
      ++typed.misses;
      typed.missedGuides += static_cast<char>(j.guided);
    }
  }
  return typed;
}

// The practice bytes of a text written in half-width katakana and ASCII.
std::string Kana(const char* text) { return PracticeBytesOfUtf8(text, false).value(); }

TEST(RomajiMatcher, TakesEverySpellingAndGuidesTheRest) {
  struct Case {
    const char* kana;
    const char* keys;
    int misses;
    const char* guide;  // what is still to type after the keys
  } cases[] = {
      {"ｼ", "", 0, "shi"},
      {"ｼ", "si", 0, ""},
      {"ｼ", "shi", 0, ""},
      {"ｼ", "s", 0, "hi"},
      {"ｼ", "c", 1, "shi"},  // ci is no spelling of anthy's
      {"ﾂ", "tu", 0, ""},
      {"ﾂ", "tsu", 0, ""},
      {"ﾂ", "ts", 0, "u"},
      {"ｼﾞｬﾏ", "jama", 0, ""},
      {"ｼﾞｬﾏ", "jyama", 0, ""},
      {"ｼﾞｬﾏ", "zyama", 0, ""},
      {"ｼﾞｬﾏ", "zixyama", 0, ""},
      {"ｼﾞｬﾏ", "z", 0, "yama"},
      {"ﾎﾝﾔ", "honnya", 0, ""},
      {"ﾎﾝﾔ", "hon'ya", 0, ""},
      {"ﾎﾝﾔ", "hon", 0, "nya"},
      {"ﾎﾝﾔ", "hony", 1, "nya"},    // n before y is no ﾝ
      {"ｼﾝﾌﾞﾝ", "sinbun", 0, "n"},  // at the end ﾝ needs nn or n'
      {"ｼﾝﾌﾞﾝ", "shinbunn", 0, ""},
      {"ｼﾝﾌﾞﾝ", "shinnbun'", 0, ""},
      {"ﾝｱ", "nna", 0, ""},
      {"ﾝｱ", "n'a", 0, ""},
      {"ﾝｱ", "na", 1, "na"},
      {"ﾝｳ", "nwu", 0, ""},
      {"ｶﾞｯｺｳ", "gakkou", 0, ""},
      {"ｶﾞｯｺｳ", "gaxtukou", 0, ""},
      {"ｶﾞｯｺｳ", "galtsukou", 0, ""},
      {"ｶﾞｯｺｳ", "ga", 0, "kkou"},
      {"ｶﾞｯｺｳ", "gat", 1, "kkou"},
      {"ﾏｯﾁ", "macchi", 0, ""},
      {"ﾏｯﾁ", "matti", 0, ""},
      {"ﾏｯﾁ", "matc", 1, "ti"},  // t doubles the t of ti, not the c of chi
      {"ｱｯ", "a", 0, "xtu"},     // nothing to double at the end
      {"ｷｬ", "kya", 0, ""},
      {"ｷｬ", "kilya", 0, ""},
      {"ｶﾞ", "k", 1, "ga"},  // ｶ is no spelling of the ｶ of ｶﾞ
      {"ﾃｨｰ", "thi-", 0, ""},
      {"ﾃｨｰ", "texi-", 0, ""},
      {"ｳﾞｧ", "va", 0, ""},
      {"ﾌｧﾝ", "fann", 0, ""},
      {"ﾌｧﾝ", "huxann", 0, ""},
      {"ｺﾝﾆﾁﾊ", "konnnitiha", 0, ""},
      {"ﾊﾏ､", "hama,", 0, ""},
      {"ﾊA1", "haA1", 0, ""},  // bytes no rule spells are typed as they are
  };
  for (const Case& c : cases) {
    SpellingChoices choices;
    RomajiMatcher matcher(choices);
    matcher.Begin(Kana(c.kana));
    const Typed typed = TypeKeys(matcher, c.keys);
    EXPECT_EQ(typed.misses, c.misses) << c.kana << " " << c.keys;
    EXPECT_EQ(matcher.Guide(), c.guide) << c.kana << " " << c.keys;
    EXPECT_EQ(matcher.Guide().empty(), matcher.KanaLeft().empty()) << c.kana << " " << c.keys;
  }
}

TEST(RomajiMatcher, CountsAMissAgainstTheKeyTheGuideShowed) {
  struct Case {
    const char* kana;
    const char* keys;
    const char* missedGuides;
  } cases[] = {
      {"ｶ", "xka", "k"},
      {"ｼ", "sxhi", "h"},
      {"ﾎﾝﾔ", "honxnya", "n"},
      {"ﾏｯﾁ", "mackchi", "c"},
  };
  for (const Case& c : cases) {
    SpellingChoices choices;
    RomajiMatcher matcher(choices);
    matcher.Begin(Kana(c.kana));
    EXPECT_EQ(TypeKeys(matcher, c.keys).missedGuides, c.missedGuides) << c.kana << " " << c.keys;
    EXPECT_TRUE(matcher.KanaLeft().empty()) << c.kana << " " << c.keys;
  }
}

TEST(RomajiMatcher, GuidesAPartOfTheKanaToTheEndOfAKana) {
  struct Case {
    const char* kana;
    const char* keys;
    std::size_t bytes;
    const char* guide;
  } cases[] = {
      {"ｶﾞｯｺｳ", "", 1, "ga"},  // ｶ alone is no kana: the whole ｶﾞ
      {"ｶﾞｯｺｳ", "ga", 1, "k"},
      {"ｶﾞｯｺｳ", "ga", 2, "kko"},
      {"ｷｬｸ", "", 1, "kya"},
      {"ｷｬｸ", "k", 1, "ya"},
      {"ｷｬｸ", "ki", 1, "lya"},  // the spelling begun: ｷ then ｬ
      {"ｼﾝｶ", "", 2, "shin"},
      {"ｼﾝｶ", "", 99, "shinka"},
      {"ｼﾝｶ", "shinka", 1, ""},
      // ｯ and ﾝ wait for the next kana once their key is typed: its keys.
      {"ｶﾞｯｺｳ", "gak", 1, "ko"},
      {"ｶﾞｯｺｳ", "gak", 2, "ko"},
      {"ｼﾝｶ", "shin", 1, "ka"},
  };
  for (const Case& c : cases) {
    SpellingChoices choices;
    RomajiMatcher matcher(choices);
    matcher.Begin(Kana(c.kana));
    TypeKeys(matcher, c.keys);
    EXPECT_EQ(matcher.GuideOf(c.bytes), c.guide) << c.kana << " " << c.keys << " " << c.bytes;
  }
}

TEST(RomajiMatcher, ReportsTheKanaEachKeyCompletes) {
  SpellingChoices choices;
  RomajiMatcher matcher(choices);
  matcher.Begin(Kana("ｼﾞｬﾝｹﾝ"));
  std::vector<std::size_t> done;
  for (char key : std::string("janken'")) done.push_back(matcher.Key(key).done);
  // ja: ｼﾞｬ (3 bytes); n waits for k, which ends ﾝ; ke: ｹ; n' ends the last ﾝ.
  EXPECT_EQ(done, (std::vector<std::size_t>{0, 3, 0, 1, 1, 0, 1}));
  EXPECT_EQ(matcher.Done(), Kana("ｼﾞｬﾝｹﾝ").size());
}

TEST(RomajiMatcher, GuideFollowsTheLearnersSpellingPerLearner) {
  SpellingChoices taro;
  SpellingChoices hanako;
  RomajiMatcher matcher(taro);
  matcher.Begin(Kana("ｼﾁﾂｼﾁﾂ"));
  EXPECT_EQ(matcher.Guide(), "shichitsushichitsu");
  TypeKeys(matcher, "si");
  EXPECT_EQ(matcher.Guide(), "chitsusichitsu");
  TypeKeys(matcher, "titu");
  EXPECT_EQ(matcher.Guide(), "sititu");
  // The choice outlives the text, and another learner keeps their own.
  matcher.Begin(Kana("ﾂｼ"));
  EXPECT_EQ(matcher.Guide(), "tusi");
  RomajiMatcher other(hanako);
  other.Begin(Kana("ﾂｼ"));
  EXPECT_EQ(other.Guide(), "tsushi");
}

TEST(RomajiMatcher, KeepsTheLoneNApartFromNnBeforeAVowel) {
  SpellingChoices choices;
  RomajiMatcher matcher(choices);
  matcher.Begin(Kana("ﾝｱﾝｶ"));
  EXPECT_EQ(matcher.Guide(), "nnanka");
  TypeKeys(matcher, "nna");
  EXPECT_EQ(matcher.Guide(), "nka");  // nn before a vowel chose nothing for n before k
  matcher.Begin(Kana("ﾝｶﾝｶ"));
  TypeKeys(matcher, "nnka");
  EXPECT_EQ(matcher.Guide(), "nnka");  // but nn before k does
}

// Every spelling of `kana` the rules give: concatenations of rules whose
// kana are, in order, the kana (none stopping before a voicing mark).
std::set<std::string> SpellingsOf(std::string_view kana) {
  if (kana.empty()) return {""};
  std::set<std::string> spellings;
  for (const RomajiRule& rule : RomajiRules()) {
    if (!kana.starts_with(rule.kana)) continue;
    const std::string_view rest = kana.substr(rule.kana.size());
    if (!rest.empty() && (static_cast<unsigned char>(rest[0]) == kVoicedMark ||
                          static_cast<unsigned char>(rest[0]) == kSemiVoicedMark)) {
      continue;
    }
    for (const std::string& tail : SpellingsOf(rest)) spellings.insert(rule.keys + tail);
  }
  return spellings;
}

TEST(RomajiMatcher, OverEveryKanaOfTheRulesHitsExactlyWhatASpellingGoesOnWith) {
  std::set<std::string> kanaOfRules;
  for (const RomajiRule& rule : RomajiRules()) kanaOfRules.insert(rule.kana);
  for (const std::string& kana : kanaOfRules) {
    const std::set<std::string> spellings = SpellingsOf(kana);
    std::set<std::string> prefixes;
    for (const std::string& s : spellings) {
      for (std::size_t n = 0; n < s.size(); ++n) prefixes.insert(s.substr(0, n));
    }
    for (const std::string& prefix : prefixes) {
      for (int key = 0x21; key < 0x7F; ++key) {
        const std::string longer = prefix + static_cast<char>(key);
        const bool goesOn =
            std::any_of(spellings.begin(), spellings.end(),
                        [&](const std::string& s) { return s.starts_with(longer); });
        SpellingChoices choices;
        RomajiMatcher matcher(choices);
        matcher.Begin(kana);
        ASSERT_EQ(TypeKeys(matcher, prefix).misses, 0) << prefix;
        EXPECT_EQ(matcher.Key(static_cast<unsigned char>(key)).hit, goesOn) << longer;
      }
    }
    for (const std::string& s : spellings) {
      SpellingChoices choices;
      RomajiMatcher matcher(choices);
      matcher.Begin(kana);
      EXPECT_EQ(TypeKeys(matcher, s).misses, 0) << s;
      EXPECT_TRUE(matcher.KanaLeft().empty()) << s;
    }
  }
}

// Types `kana` with keys drawn at random among those that hit, and checks
// on the way that the guide typed from there finishes the kana without a
// miss; the keys typed.
std::string TypeAtRandom(std::string_view kana, std::mt19937& random) {
  const std::string keys = "abcdefghijklmnopqrstuvwxyz-'";
  SpellingChoices choices;
  RomajiMatcher matcher(choices);
  matcher.Begin(kana);
  std::string typed;
  while (!matcher.KanaLeft().empty()) {
    RomajiMatcher guided = matcher;
    const std::string guide = guided.Guide();
    // The next key shown (the keyboard window's outline) is the guide's.
    EXPECT_TRUE(guide.starts_with(matcher.GuideOf(1)) && !matcher.GuideOf(1).empty())
        << typed << "|" << guide << "|" << matcher.GuideOf(1);
    EXPECT_EQ(TypeKeys(guided, guide).misses, 0) << typed << "|" << guide;
    EXPECT_TRUE(guided.KanaLeft().empty()) << typed << "|" << guide;
    std::vector<char> order(keys.begin(), keys.end());
    std::shuffle(order.begin(), order.end(), random);
    const auto hit = std::find_if(order.begin(), order.end(), [&](char key) {
      return matcher.Key(static_cast<unsigned char>(key)).hit;  // a miss changes nothing
    });
    if (hit == order.end()) {
      ADD_FAILURE() << "no key goes on after " << typed;
      break;
    }
    typed += *hit;
  }
  return typed;
}

TEST(RomajiMatcher, TypesTenThousandWordsOfTheListInAnySpelling) {
  const std::optional<WordList> list = ReadWordList(TAMORO_WORD_LIST);
  ASSERT_TRUE(list.has_value());
  const PathWords& words = list->Of(LessonPath::Kana);
  ASSERT_GE(words.size(), 10000u);
  std::mt19937 random(27);
  const std::size_t stride = words.size() / 10000;
  for (std::size_t i = 0; i < 10000; ++i) {
    const std::string_view kana = words.Word(i * stride);
    const std::string typed = TypeAtRandom(kana, random);
    // What was accepted is what an input method makes the same kana of.
    EXPECT_EQ(KanaOfRomaji(typed), std::string(kana)) << typed;
  }
}

}  // namespace
}  // namespace tamoro::lessons
