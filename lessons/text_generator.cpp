// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/text_generator.h"

#include <array>

namespace tamoro::lessons {
namespace {

// Words of the list tried for each place before a made-up word fills it.
constexpr int kTriesPerWord = 64;

using KeyCounts = std::array<int, 256>;

// Whether the text keeps the weakest key at least twice as frequent as
// every other key once `word` is added.
bool KeepsWeakestAhead(const KeyCounts& counts, std::string_view word, unsigned char weakest) {
  KeyCounts added{};
  for (char c : word) ++added[static_cast<unsigned char>(c)];
  const int weakestCount = counts[weakest] + added[weakest];
  for (char c : word) {
    const auto key = static_cast<unsigned char>(c);
    if (key != weakest && 2 * (counts[key] + added[key]) > weakestCount) return false;
  }
  return true;
}

void Count(KeyCounts& counts, std::string_view word) {
  for (char c : word) ++counts[static_cast<unsigned char>(c)];
}

}  // namespace

std::string JoinWords(const std::vector<LessonWord>& words) {
  std::string text;
  for (const LessonWord& w : words) {
    if (!text.empty()) text += ' ';
    text += w.text;
  }
  return text;
}

void TextGenerator::Prepare(std::size_t unlockedCount, unsigned char weakest) {
  if (preparedCount_ == unlockedCount && preparedWeakest_ == weakest) return;
  preparedCount_ = unlockedCount;
  preparedWeakest_ = weakest;
  candidates_.clear();
  const int at = KeyPosition(path_, weakest);
  if (at < 0) return;
  const std::uint64_t bit = std::uint64_t{1} << at;
  const std::size_t within = words_->WordsWithin(unlockedCount);
  for (std::size_t i = 0; i < within; ++i) {
    if (words_->KeyMask(i) & bit) candidates_.push_back(static_cast<std::uint32_t>(i));
  }
}

// The weakest key, another unlocked key, the weakest key again (shorter when
// the room is smaller): twice as many of the weakest key as of any other.
LessonWord TextGenerator::MadeUpWord(const std::string& unlockedKeys, unsigned char weakest,
                                     int room, std::mt19937& random) const {
  const char focus = static_cast<char>(weakest);
  std::string others;
  for (char k : unlockedKeys) {
    if (k != focus) others += k;
  }
  std::string word(1, focus);
  if (room >= 3 && !others.empty()) {
    std::uniform_int_distribution<std::size_t> pick(0, others.size() - 1);
    word += others[pick(random)];
  }
  if (room >= 2) word += focus;
  return LessonWord{word, true};
}

std::vector<LessonWord> TextGenerator::Generate(const std::string& unlockedKeys,
                                                unsigned char weakest, std::mt19937& random) {
  Prepare(unlockedKeys.size(), weakest);
  std::vector<LessonWord> words;
  KeyCounts counts{};
  int room = kLessonTextCharacters;
  while (room >= 2) {
    std::optional<std::string_view> chosen;
    if (!candidates_.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, candidates_.size() - 1);
      for (int t = 0; t < kTriesPerWord && !chosen; ++t) {
        const std::string_view w = words_->Word(candidates_[pick(random)]);
        if (static_cast<int>(w.size()) <= room && KeepsWeakestAhead(counts, w, weakest)) chosen = w;
      }
    }
    LessonWord word = chosen ? LessonWord{std::string(*chosen), false}
                             : MadeUpWord(unlockedKeys, weakest, room, random);
    Count(counts, word.text);
    room -= static_cast<int>(word.text.size());
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace tamoro::lessons
