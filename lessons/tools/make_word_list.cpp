// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: the lessons' word list from the dictionary's source
// files (CSV in EUC-JP, one entry a line: surface, ids, cost, parts of
// speech, conjugation, base form, reading, pronunciation).
// Usage: make_word_list OUTPUT DICTIONARY.csv...
// Every reading in katakana is kept once, at the lowest cost any of its
// entries has (the dictionary's cost is lower for commoner words), with the
// surface of that entry as its written form; verbs and adjectives only in
// their dictionary form. The most common readings that a path can spell go
// into the list, in half-width katakana for the kana path and in romaji for
// the romaji path, and beyond them every word the path's home row can type,
// so that its first steps have real words to give.
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/cp932.h"
#include "lessons/word_list.h"

namespace {

using tamoro::lessons::LessonPath;
using tamoro::lessons::WordEntry;

// Words per path: enough that every step past the home row has hundreds to
// choose from, few enough to load within a few milliseconds.
constexpr std::size_t kWordsPerPath = 30000;
constexpr std::size_t kShortestWord = 2;  // keystrokes
constexpr std::size_t kLongestWord = 12;  // keystrokes

bool ReadUtf8(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream raw;
  raw << in.rdbuf();
  std::string euc = raw.str();
  iconv_t cd = iconv_open("UTF-8", "EUC-JP");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  text.assign(euc.size() * 2 + 16, '\0');
  char* from = euc.data();
  std::size_t fromLeft = euc.size();
  char* to = text.data();
  std::size_t toLeft = text.size();
  const bool ok = iconv(cd, &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  text.resize(text.size() - toLeft);
  return ok;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(field);
  return fields;
}

// Field numbers of a dictionary entry.
constexpr std::size_t kSurface = 0, kCost = 3, kPartOfSpeech = 4, kForm = 9, kReading = 11;

struct Reading {
  long cost;
  std::string surface;  // UTF-8
};

bool IsDictionaryForm(const std::vector<std::string>& f) {
  const bool conjugates = f[kPartOfSpeech] == "動詞" || f[kPartOfSpeech] == "形容詞";
  return !conjugates || f[kForm] == "基本形";
}

void AddReadings(const std::string& text, std::map<std::string, Reading>& readings) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() <= kReading || !IsDictionaryForm(f)) continue;
    const Reading entry{std::strtol(f[kCost].c_str(), nullptr, 10), f[kSurface]};
    auto [it, added] = readings.emplace(f[kReading], entry);
    if (!added && entry.cost < it->second.cost) it->second = entry;
  }
}

// The readings (katakana, UTF-8) and their surfaces, commonest first.
using Ranked = std::vector<std::pair<std::string, std::string>>;

// The words of `path` from `ranked`: the commonest kWordsPerPath and every
// one that needs only the keys of the first `homeRowSteps` steps.
template <typename Spell>
std::vector<WordEntry> Spelled(const Ranked& ranked, LessonPath path, int homeRowSteps,
                               Spell spell) {
  const std::string homeRow = tamoro::lessons::UnlockedKeys(path, homeRowSteps);
  auto onHomeRow = [&homeRow](const std::string& word) {
    return word.find_first_not_of(homeRow) == std::string::npos;
  };
  std::vector<WordEntry> words;
  std::map<std::string, bool> seen;
  for (const auto& [reading, surface] : ranked) {
    const std::optional<std::string> word = spell(reading);
    if (!word || word->size() < kShortestWord || word->size() > kLongestWord) continue;
    if (words.size() >= kWordsPerPath && !onHomeRow(*word)) continue;
    const std::optional<std::string> written = tamoro::TryCp932FromUtf8(surface);
    if (!written || written->empty() || written->size() > 255) continue;
    if (!seen.emplace(*word, true).second) continue;
    words.push_back(WordEntry{*word, *written});
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_word_list OUTPUT DICTIONARY.csv...\n";
    return 2;
  }
  std::map<std::string, Reading> readings;
  for (int i = 2; i < argc; ++i) {
    std::string text;
    if (!ReadUtf8(argv[i], text)) {
      std::cerr << "make_word_list: cannot read " << argv[i] << "\n";
      return 1;
    }
    AddReadings(text, readings);
  }
  std::vector<std::pair<long, const std::string*>> byCost;
  for (const auto& [reading, entry] : readings) byCost.emplace_back(entry.cost, &reading);
  std::sort(byCost.begin(), byCost.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first, *a.second) < std::tie(b.first, *b.second);
  });
  Ranked ranked;
  for (const auto& [cost, reading] : byCost)
    ranked.emplace_back(*reading, readings[*reading].surface);

  std::vector<std::vector<WordEntry>> sections;
  for (const tamoro::lessons::PathRow& row : tamoro::lessons::Paths()) {
    sections.push_back(Spelled(ranked, row.path, row.homeRowSteps, row.speller));
  }
  const std::string list = tamoro::lessons::WordListText(sections);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << list;
  out.close();
  if (!out) {
    std::cerr << "make_word_list: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
