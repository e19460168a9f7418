// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons' word list: real words of each path, read once from the data
// file the build makes from the dictionary, and indexed by the keys they
// need so that the words a step can use are one prefix of the list.
//
// File format (bytes): the line "tamoro lesson words 2", then for each path
// (lessons/lesson_path.h) a line of its section's name and a count, "kana N"
// or "romaji N", followed by N lines of one word each: the
// word as it is typed (the kana path's in half-width katakana bytes, the
// romaji path's in a..z), a tab, and the word as the dictionary writes it
// (kanji and kana, code page 932 bytes: 学校 for ｶﾞｯｺｳ and gakkou).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/lesson_path.h"

namespace tamoro::lessons {

// One word of the list: as typed and as written.
template <typename Text>
struct ListedWordOf {
  Text typed;
  Text written;
};
using ListedWord = ListedWordOf<std::string_view>;
using WordEntry = ListedWordOf<std::string>;

// The words of one path, ordered by the last key of the path each needs.
class PathWords {
 public:
  PathWords() = default;
  // Every typed form must hold only keys of `path`.
  PathWords(LessonPath path, const std::vector<ListedWord>& words);

  std::size_t size() const { return entries_.size(); }
  // The word as it is typed, practice bytes.
  std::string_view Word(std::size_t index) const {
    const Entry& e = entries_[index];
    return std::string_view(bytes_).substr(e.offset, e.typedLength);
  }
  // The word as the dictionary writes it, code page 932 bytes.
  std::string_view Written(std::size_t index) const {
    const Entry& e = entries_[index];
    return std::string_view(bytes_).substr(e.offset + e.typedLength, e.writtenLength);
  }
  // The keys a word holds: bit i for the path's key at position i.
  std::uint64_t KeyMask(std::size_t index) const { return masks_[index]; }
  // How many words need only the first `keyCount` keys of the path: they
  // are the words 0..n-1.
  std::size_t WordsWithin(std::size_t keyCount) const;

 private:
  struct Entry {
    std::uint32_t offset;  // the typed form, the written form just after it
    std::uint8_t typedLength;
    std::uint8_t writtenLength;
  };
  std::string bytes_;
  std::vector<Entry> entries_;
  std::vector<std::uint64_t> masks_;
  std::vector<std::uint32_t> within_;  // within_[n]: words needing only the first n keys
};

struct WordList {
  std::vector<PathWords> paths;  // one for each of Paths(), in its order
  const PathWords& Of(LessonPath path) const;
};

// The key mask of `word` on `path`; nullopt when it holds a key the path
// does not have.
std::optional<std::uint64_t> KeyMaskOf(LessonPath path, std::string_view word);

// The file's content for these words: one section for each of Paths(), in
// its order.
std::string WordListText(const std::vector<std::vector<WordEntry>>& sections);

// The word list in `text`; nullopt when it is not a word list of this
// format (a wrong header, a count the lines do not match, a word with a key
// its path does not have, an empty or missing form, or a form longer than
// 255 bytes).
std::optional<WordList> ParseWordList(std::string_view text);

// The longest file taken for a word list: many times the list the build
// makes (about 860 kB), so that a damaged or foreign file of any size costs
// at most this much time and memory to refuse.
inline constexpr std::size_t kLongestWordList = 16u << 20;

// The word list read from the file at `path`; nullopt when it cannot be
// read, is not a regular file (a FIFO is not waited on), is longer than
// kLongestWordList or is not a word list.
std::optional<WordList> ReadWordList(const std::string& path);

}  // namespace tamoro::lessons
