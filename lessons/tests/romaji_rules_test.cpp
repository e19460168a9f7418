// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/romaji_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <utility>

#include "base/half_width_kana.h"
#include "base/utf8_practice_text.h"
#include "lessons/lesson_path.h"

namespace tamoro::lessons {
namespace {

using Rule = std::pair<std::string, std::string>;  // keys, half-width kana

// Collects the rules as pairs of keys and kana bytes in a set, so that a test can look up a pair
// whatever its place in RomajiRules().
std::set<Rule> ProgramRules() {
  std::set<Rule> rules;
  for (const RomajiRule& rule : RomajiRules()) rules.insert({rule.keys, rule.kana});
  return rules;
}

// The rules of the installed table read line by line, as a second reading
// beside the build's: each line "'keys' : 'kana'," of the dictionary.
std::vector<Rule> InstalledRules(const std::string& dictionary) {
  // A table that can't be opened fails the first getline and gives an empty list, which the
  // caller's size check catches.
  std::ifstream file(TAMORO_ROMAJI_TABLE);
  // The keys group takes a backslash together with the character after it, so an escaped quote
  // doesn't end the keys early: 'n\'' is captured as n\'.
  const std::regex row(R"re(^\s*'((?:[^'\\]|\\.)+)'\s*:\s*'([^']+)',)re");
  std::vector<Rule> rules;
  bool inside = false;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(dictionary + " = {")) inside = true;
    // Only a brace in the first column ends the dictionary; rows of the dictionaries after it are
    // not read.
    if (inside && line.starts_with("}")) break;
    std::smatch m;
    if (!inside || !std::regex_search(line, m, row)) continue;
    // Drops the escaping backslash, so that n\' becomes n' and can equal the program's keys.
    const std::string keys = std::regex_replace(m[1].str(), std::regex(R"(\\(.))"), "$1");
    rules.push_back({keys, m[2].str()});
  }
  return rules;
}

TEST(RomajiRules, HoldEveryRuleOfTheInstalledTableThatHasHalfWidthKana) {
  const std::set<Rule> program = ProgramRules();
  const std::vector<Rule> installed = InstalledRules("romaji_typing_rule_static");
  // Stops the test here when the table was not found or its layout no longer fits the regex, since
  // the loop below would then have little or nothing to compare.
  ASSERT_GT(installed.size(), 200u);
  std::size_t withoutHalfWidth = 0;
  for (const auto& [keys, kana] : installed) {
    const std::string bytes = PracticeBytesOfUtf8(kana, false).value_or("");
    if (bytes.empty()) {
      ++withoutHalfWidth;  // ヵ ヶ ゎ ゐ ゑ have no half-width form
      continue;
    }
    // Checks one direction only: a rule the program has beyond the table is not reported here.
    EXPECT_TRUE(program.contains({keys, bytes})) << keys << " " << kana;
  }
  // The exact count keeps the skip above honest: a kana that stopped converting would raise it
  // instead of passing unseen.
  EXPECT_EQ(withoutHalfWidth, 8u);  // lka lke xka xke lwa xwa wyi wye
}

TEST(RomajiRules, AcceptTheSpellingsPeopleType) {
  struct Case {
    const char* keys;
    const char* kana;
  } cases[] = {
      {"shi", "ｼ"},   {"si", "ｼ"},  {"tsu", "ﾂ"},  {"tu", "ﾂ"},   {"ja", "ｼﾞｬ"}, {"jya", "ｼﾞｬ"},
      {"zya", "ｼﾞｬ"}, {"nn", "ﾝ"},  {"n'", "ﾝ"},   {"xtu", "ｯ"},  {"ltu", "ｯ"},  {"fu", "ﾌ"},
      {"hu", "ﾌ"},    {"vu", "ｳﾞ"}, {"va", "ｳﾞｧ"}, {"thi", "ﾃｨ"}, {"-", "ｰ"},    {",", "､"},
      {".", "｡"},     {"[", "｢"},   {"]", "｣"},
  };
  const std::set<Rule> program = ProgramRules();
  for (const Case& c : cases) {
    EXPECT_TRUE(program.contains({c.keys, HalfWidthBytes(c.kana).value()})) << c.keys;
  }
}

// With no rule's keys beginning another's, a reader can take a rule as soon as its keys match,
// without waiting for a longer one. A rule for a lone "n" would fail here, as "nn" and "n'" begin
// with it.
TEST(RomajiRules, NoRuleBeginsAnother) {
  for (const RomajiRule& a : RomajiRules()) {
    for (const RomajiRule& b : RomajiRules()) {
      EXPECT_FALSE(a.keys != b.keys && b.keys.starts_with(a.keys)) << a.keys << " " << b.keys;
    }
  }
}

TEST(RomajiRules, DoubleConsonantsAndEndNasalsAsTheTableSays) {
  EXPECT_EQ(DoubledConsonants(), "bcdfghjkmprstvwxyz");
  // y is left out because n before y may begin a kana such as "nya"; that is why "konnya" below
  // needs its second n.
  EXPECT_EQ(NasalEnders(), "bcdfghjklmprstvwxz,.");
}

TEST(RomajiRules, TurnRomajiIntoKanaAsTheInputMethodDoes) {
  struct Case {
    const char* romaji;
    std::optional<const char*> kana;
  } cases[] = {
      {"gakkou", "ｶﾞｯｺｳ"},   {"shinbunn", "ｼﾝﾌﾞﾝ"}, {"sinbun'", "ｼﾝﾌﾞﾝ"}, {"konnya", "ｺﾝﾔ"},
      {"macchi", "ﾏｯﾁ"},     {"matti", "ﾏｯﾁ"},      {"kixya", "ｷｬ"},      {"ko-hi-", "ｺｰﾋｰ"},
      {"nnn", std::nullopt}, {"kan", std::nullopt}, {"q", std::nullopt},  {"", ""},
      {"xtu", "ｯ"},          {"nwu", "ﾝｳ"},
  };
  // "gakkou" reads as ga, a doubled k for ｯ, ko, u. "nnn" has no kana, because "nn" is used up and
  // an n is left over; the empty string gives empty kana, not nullopt.
  for (const Case& c : cases) {
    const std::optional<std::string> expected =
        c.kana ? HalfWidthBytes(*c.kana) : std::optional<std::string>();
    EXPECT_EQ(KanaOfRomaji(c.romaji), expected) << c.romaji;
  }
}

TEST(RomajiRules, FillInsAreKanaThatDwellOnTheKey) {
  struct Case {
    const char* unlocked;
    char key;
    char other;
    int length;
    const char* word;
  } cases[] = {
      {"ak", 'k', 0, 3, "kka"},         {"ak", 'a', 0, 3, "aaa"}, {"aks", 'k', 's', 5, "kkasa"},
      {"aks", 'k', 's', 8, "kkassaka"}, {"ak", 'k', 0, 2, "ka"},  {"ak", 'k', 0, 1, "a"},
      {"aksin", 'n', 0, 3, "nna"},      {"k", 'k', 0, 3, ""},
  };
  for (const Case& c : cases) {
    // An `other` of 0 means no second key. With room for one character "ak" can only give "a",
    // even when k is asked for, and "k" alone gives an empty word, as it makes no kana.
    EXPECT_EQ(RomajiFillIn(c.unlocked, c.key, c.other, c.length), c.word) << c.unlocked << c.key;
  }
  // At every step of the path, for every key and room.
  for (int step = 1; step <= StepCount(LessonPath::Romaji); ++step) {
    const std::string unlocked = UnlockedKeys(LessonPath::Romaji, step);
    for (char key : unlocked) {
      for (int length = 1; length <= 20; ++length) {
        const std::string word = RomajiFillIn(unlocked, key, unlocked[0], length);
        // Length is an upper bound. An empty word passes all three checks, so a step without a
        // fitting kana is no failure.
        EXPECT_LE(static_cast<int>(word.size()), length);
        EXPECT_TRUE(KanaOfRomaji(word).has_value()) << word;
        EXPECT_EQ(word.find_first_not_of(unlocked), std::string::npos) << word;
      }
    }
  }
}

}  // namespace
}  // namespace tamoro::lessons
