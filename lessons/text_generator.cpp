// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/text_generator.h"

#include <algorithm>
#include <array>

namespace tamoro::lessons {
namespace {

constexpr int kTriesPerLine = 24;  // lines put together, the best kept
constexpr int kTriesPerWord = 24;  // words looked at for each place
constexpr int kShortestWord = 2;
// A word's keystrokes of keys still to learn count this many times more
// than its others when words are chosen, and each of a line's scores this
// against a made-up cell's 100 when lines are compared: the keys still to
// learn get what room real words give them beyond their share.
constexpr double kLearningWeight = 8;
constexpr long kLearningCellScore = 20;
// What a line without the weakest known key loses: a few keystrokes of the
// keys still to learn; when the key has fallen behind the bar to gain it,
// any number of them but never a made-up word (at least 3 cells of 100).
constexpr long kWeakestKnownMissingScore = 60;
constexpr long kBehindMissingScore = 250;

// What each time past the first that a word is on the line already takes
// off its value: less than a keystroke of a key still to learn, so that
// another word meeting the same needs wins over a word said a third time.
constexpr double kRepeatCost = 0.5;

// How many keystrokes of `word` are keys still to learn.
int Learning(const LineDemand& demand, std::string_view word) {
  return static_cast<int>(std::count_if(word.begin(), word.end(), [&demand](char c) {
    return demand.learningKeys.find(c) != std::string::npos;
  }));
}

// How many times `word` is on `line` past the first.
long Repeats(const LessonLine& line, std::string_view word) {
  const long times = std::count_if(line.begin(), line.end(),
                                   [word](const LessonWord& w) { return w.text == word; });
  return std::max(times - 1, 0L);
}

// Keys a made-up word never holds: they belong after a kana of their own
// (voicing marks, small kana, the long vowel mark).
bool FollowsAKana(char key) {
  static const std::string kFollowers = "\xde\xdf\xa7\xa8\xa9\xaa\xab\xac\xad\xae\xaf\xb0";
  return kFollowers.find(key) != std::string::npos;
}

}  // namespace

// How many more of each key a line still needs.
struct TextGenerator::Need {
  std::array<int, 256> count{};

  static Need Of(const LineDemand& demand, int room) {
    Need need;
    const std::size_t learning = demand.learningKeys.size();
    const int share = learning > 3 ? room / static_cast<int>(learning + 1) : (room + 3) / 4;
    auto want = [&need](char key, int n) {
      int& c = need.count[static_cast<unsigned char>(key)];
      c = std::max(c, n);
    };
    for (char k : demand.stepKeys) want(k, 1);
    for (char k : demand.learningKeys) want(k, share);
    want(static_cast<char>(demand.weakest), 2);
    return need;
  }
  int Total() const {
    int total = 0;
    for (int c : count) total += c;
    return total;
  }
  // How many keystrokes of `word` meet a need.
  int Met(std::string_view word) const {
    std::array<int, 256> left = count;
    int met = 0;
    for (char c : word) {
      int& n = left[static_cast<unsigned char>(c)];
      if (n > 0) {
        --n;
        ++met;
      }
    }
    return met;
  }
  void Take(std::string_view word) {
    for (char c : word) {
      int& n = count[static_cast<unsigned char>(c)];
      if (n > 0) --n;
    }
  }
  // A key still needed, picked at random by how much it is needed.
  std::optional<char> Pick(std::mt19937& random) const {
    const int total = Total();
    if (total == 0) return std::nullopt;
    int at = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (int key = 0; key < 256; ++key) {
      at -= count[key];
      if (at < 0) return static_cast<char>(key);
    }
    return std::nullopt;
  }
};

std::string LessonText(const std::vector<LessonLine>& lines, const std::vector<LineRoom>& rooms) {
  std::string text;
  for (std::size_t l = 0; l < lines.size() && l < rooms.size(); ++l) {
    const LessonLine& line = lines[l];
    std::string cells(static_cast<std::size_t>(rooms[l].opening), ' ');
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) cells += ' ';
      cells += line[i].text;
    }
    cells.resize(kLessonLineCells, ' ');
    text += cells;
  }
  if (text.size() < kLessonCells) text.resize(kLessonCells, ' ');
  return text;
}

void TextGenerator::Prepare(std::size_t unlockedCount) {
  if (preparedCount_ == unlockedCount && !holding_.empty()) return;
  preparedCount_ = unlockedCount;
  holding_.assign(unlockedCount, {});
  const std::size_t within = words_->WordsWithin(unlockedCount);
  for (std::size_t i = 0; i < within; ++i) {
    const std::uint64_t mask = words_->KeyMask(i);
    for (std::size_t at = 0; at < unlockedCount; ++at) {
      if (mask & (std::uint64_t{1} << at)) holding_[at].push_back(static_cast<std::uint32_t>(i));
    }
  }
}

std::vector<LessonLine> TextGenerator::Generate(const LineDemand& demand,
                                                const std::vector<LineRoom>& rooms,
                                                std::mt19937& random) {
  Prepare(demand.unlockedKeys.size());
  std::vector<LessonLine> lines;
  for (const LineRoom& room : rooms) lines.push_back(MakeLine(demand, room, random));
  return lines;
}

// The best of a few tries: the fewest needs unmet, then the fewest made-up
// cells against the most keystrokes of keys still to learn and the weakest
// known key present, then the fewest blank cells at its end. Every other
// try leaves the weakest known key out, unless it has fallen behind.
LessonLine TextGenerator::MakeLine(const LineDemand& demand, const LineRoom& room,
                                   std::mt19937& random) const {
  const unsigned char weakestKnown = static_cast<unsigned char>(demand.weakestKnown);
  const long missing = weakestKnown == 0           ? 0
                       : demand.weakestKnownBehind ? kBehindMissingScore
                                                   : kWeakestKnownMissingScore;
  LessonLine best;
  std::optional<long> bestScore;
  for (int t = 0; t < kTriesPerLine; ++t) {
    const bool bringBack = weakestKnown != 0 && (demand.weakestKnownBehind || t % 2 == 0);
    LessonLine line = TryLine(demand, room, bringBack, random);
    Need need = Need::Of(demand, room.cells);
    long madeUp = 0, cells = -1, learning = 0;
    bool hasWeakestKnown = false;
    for (const LessonWord& w : line) {
      need.Take(w.text);
      madeUp += w.madeUp ? static_cast<long>(w.text.size()) : 0;
      learning += Learning(demand, w.text);
      cells += static_cast<long>(w.text.size()) + 1;
      hasWeakestKnown =
          hasWeakestKnown || w.text.find(static_cast<char>(weakestKnown)) != std::string::npos;
    }
    const long score = need.Total() * 10000L + madeUp * 100 + (hasWeakestKnown ? 0 : missing) +
                       (room.cells - std::max(cells, 0L)) - kLearningCellScore * learning;
    if (!bestScore || score < *bestScore) {
      bestScore = score;
      best = std::move(line);
    }
  }
  return best;
}

// Word after word, each the one of a few looked at that meets the most of
// what the line still needs for its length; a made-up word where none fits.
// Once the needs are met, a real word that brings back the weakest known
// key when `bringBack` and the line lacks it, then words of the keys still
// to learn in the room left.
// An exact room takes no word that leaves a single cell, which would end
// the line with a space, and is filled to its end, by a made-up word of
// one cell where it must.
LessonLine TextGenerator::TryLine(const LineDemand& demand, const LineRoom& room, bool bringBack,
                                  std::mt19937& random) const {
  LessonLine line;
  Need need = Need::Of(demand, room.cells);
  const std::size_t within = words_->WordsWithin(demand.unlockedKeys.size());
  const char weakestKnown = static_cast<char>(demand.weakestKnown);
  int left = room.cells;
  while (true) {
    const int fits = line.empty() ? left : left - 1;  // a space before every word but the first
    if (fits < (room.exact ? 1 : kShortestWord)) break;
    std::optional<char> key = need.Pick(random);
    const bool bringingBack = !key && bringBack;
    if (bringingBack) key = weakestKnown;
    if (!key && !demand.learningKeys.empty()) {
      key = demand.learningKeys[std::uniform_int_distribution<std::size_t>(
          0, demand.learningKeys.size() - 1)(random)];
    }
    const int at = key ? KeyPosition(path_, static_cast<unsigned char>(*key)) : -1;
    const std::vector<std::uint32_t>* pool =
        at >= 0 && static_cast<std::size_t>(at) < holding_.size() ? &holding_[at] : nullptr;
    std::optional<std::string_view> chosen;
    double chosenValue = -1;
    for (int t = 0; t < kTriesPerWord; ++t) {
      std::size_t index = 0;
      if (pool && !pool->empty()) {
        index = (*pool)[std::uniform_int_distribution<std::size_t>(0, pool->size() - 1)(random)];
      } else if (within > 0) {
        index = std::uniform_int_distribution<std::size_t>(0, within - 1)(random);
      } else {
        break;
      }
      const std::string_view w = words_->Word(index);
      const int length = static_cast<int>(w.size());
      // A word that leaves too little room for another leaves blanks at the
      // end of the line: taken only when the first half of the tries fail.
      const int rest = fits - length;
      if (rest < 0 || (room.exact && rest == 1) ||
          (rest > 0 && rest <= kShortestWord && t < kTriesPerWord / 2)) {
        continue;
      }
      // The needs left must still fit the room left, at the one cell of
      // two that made-up words give them at least.
      const int after = need.Total() - need.Met(w);
      if (after > 0 && (rest <= kShortestWord || 2 * after > rest - 1)) continue;
      const double value = (need.Met(w) + kLearningWeight * Learning(demand, w) + 0.5) / length +
                           (length == fits ? 0.25 : 0) - kRepeatCost * Repeats(line, w);
      if (value > chosenValue) {
        chosenValue = value;
        chosen = w;
      }
    }
    LessonWord word;
    if (chosen) {
      word = LessonWord{std::string(*chosen), false};
    } else if (bringingBack) {
      bringBack = false;  // no real word of it fits: never a made-up one
      continue;
    } else {
      word = MadeUpWord(demand, need, fits, random);
      if (word.text.empty()) break;
    }
    need.Take(word.text);
    bringBack = bringBack && word.text.find(weakestKnown) == std::string::npos;
    left -= static_cast<int>(word.text.size()) + (line.empty() ? 0 : 1);
    line.push_back(std::move(word));
  }
  return line;
}

// The needed key and another key by turns, three cells (ﾏﾊﾏ) or, when no
// other word would fit after it, the whole room; a key that follows a kana
// comes second (ﾊｩﾊｩ).
LessonWord TextGenerator::MadeUpWord(const LineDemand& demand, const Need& need, int fits,
                                     std::mt19937& random) const {
  auto any = [&demand, &random] {
    return demand.unlockedKeys[std::uniform_int_distribution<std::size_t>(
        0, demand.unlockedKeys.size() - 1)(random)];
  };
  const char key = need.Pick(random).value_or(any());
  // Another needed key where there is one, any other key otherwise.
  auto fitsBeside = [key](char c) { return c != 0 && c != key && !FollowsAKana(c); };
  char other = 0;
  for (int t = 0; t < 8 && !fitsBeside(other); ++t) other = need.Pick(random).value_or(0);
  for (int t = 0; t < 8 && !fitsBeside(other); ++t) other = any();
  if (!fitsBeside(other)) other = demand.unlockedKeys[0];
  const bool follows = FollowsAKana(key);
  const int shortest = follows ? 4 : 3;
  // The whole room when what the word leaves could hold no other word.
  const int length = fits - shortest <= kShortestWord ? fits : shortest;
  std::string text;
  for (int i = 0; i < length; ++i) text += (i % 2 == 0) != follows ? key : other;
  return LessonWord{text, true};
}

}  // namespace tamoro::lessons
