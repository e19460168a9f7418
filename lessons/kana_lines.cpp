// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/kana_lines.h"

#include <vector>

#include "lessons/romaji_rules.h"
#include "lessons/text_generator.h"

namespace tamoro::lessons {

namespace {

std::optional<std::string> KanaOfWord(std::string_view word, std::string_view unlocked) {
  if (std::optional<std::string> kana = KanaOfRomaji(word)) return kana;
  const char other = word.size() > 1 && word[1] != word[0] ? word[1] : 0;
  return KanaOfRomaji(RomajiFillIn(unlocked, word[0], other, static_cast<int>(word.size())));
}

}  // namespace

std::string KanaLinesOfRomaji(std::string_view romaji, std::string_view unlocked) {
  std::vector<LessonLine> lines(1);
  int left = kLessonLineCells - 1;  // the first line opens with a space
  while (!romaji.empty()) {
    const std::size_t space = romaji.find(' ');
    const std::string_view word = romaji.substr(0, space);
    romaji.remove_prefix(space == std::string_view::npos ? romaji.size() : space + 1);
    if (word.empty()) continue;
    const std::optional<std::string> kana = KanaOfWord(word, unlocked);
    if (!kana || kana->empty() || static_cast<int>(kana->size()) >= kLessonLineCells) continue;
    const int cells = static_cast<int>(kana->size()) + (lines.back().empty() ? 0 : 1);
    if (cells > left) {
      if (static_cast<int>(lines.size()) == kLessonLines) break;
      lines.emplace_back();
      left = kLessonLineCells;
    }
    left -= static_cast<int>(kana->size()) + (lines.back().empty() ? 0 : 1);
    lines.back().push_back(LessonWord{*kana, false});
  }
  return LessonText(lines);
}

}  // namespace tamoro::lessons
