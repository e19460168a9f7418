// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/word_list.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <numeric>
#include <span>

#include "base/regular_file.h"

namespace tamoro::lessons {
namespace {

// Turns the word list's text into an index per path and writes the same format back. ParseWordList
// takes the header, then one section for each row of Paths() in that order, and refuses the whole
// text at the first mismatch. The words it reads are views into that text; PathWords copies their
// bytes into its own buffer, so the finished list outlives the text. WordListText has to stay in
// step with the parser.
constexpr std::string_view kHeader = "tamoro lesson words 2";
constexpr std::size_t kLongestForm = 255;  // fits Entry's lengths

// Reads `text` line by line.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    // The unfinished rest stays in `rest_`, so AtEnd() is false for it as well.
    if (end == std::string_view::npos) return std::nullopt;  // every line ends in a line feed
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// "TYPED<tab>WRITTEN", both forms present and short enough.
std::optional<ListedWord> WordOfLine(std::string_view line) {
  // Splits at the first tab; a second one ends up in the written form, where `fits` refuses it.
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  const ListedWord word{line.substr(0, tab), line.substr(tab + 1)};
  auto fits = [](std::string_view form) {
    return !form.empty() && form.size() <= kLongestForm && form.find('\t') == form.npos;
  };
  if (!fits(word.typed) || !fits(word.written)) return std::nullopt;
  return word;
}

// The words of the section "NAME N".
std::optional<std::vector<ListedWord>> Section(Lines& lines, std::string_view name) {
  const std::optional<std::string_view> head = lines.Next();
  // The length test comes before the index, so `(*head)[name.size()]` exists and at least one
  // character is left for the count.
  if (!head || !head->starts_with(name) || head->size() <= name.size() + 1 ||
      (*head)[name.size()] != ' ') {
    return std::nullopt;
  }
  const std::string_view digits = head->substr(name.size() + 1);
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  // Parsing has to use up all the digits: "12x" stops early and is refused, as is a count too
  // large for `std::size_t`.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Grows with the lines really read, so a huge count fails at the first missing line without
  // memory being set aside for it.
  std::vector<ListedWord> words;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::string_view> line = lines.Next();
    if (!line) return std::nullopt;
    const std::optional<ListedWord> word = WordOfLine(*line);
    if (!word) return std::nullopt;
    words.push_back(*word);
  }
  return words;
}

// Establishes what the PathWords constructor requires of its typed forms.
bool AllOnPath(LessonPath path, const std::vector<ListedWord>& words) {
  return std::all_of(words.begin(), words.end(),
                     [path](const ListedWord& w) { return KeyMaskOf(path, w.typed).has_value(); });
}

}  // namespace

// A repeated key sets the same bit again, so positions 0, 3 and 0 give 9. Positions must stay
// below 64 to fit the mask.
std::optional<std::uint64_t> KeyMaskOf(LessonPath path, std::string_view word) {
  std::uint64_t mask = 0;
  for (char c : word) {
    const int at = KeyPosition(path, static_cast<unsigned char>(c));
    if (at < 0) return std::nullopt;
    mask |= std::uint64_t{1} << at;
  }
  return mask;
}

PathWords::PathWords(LessonPath path, const std::vector<ListedWord>& words) {
  std::vector<std::uint64_t> masks;
  masks.reserve(words.size());
  for (const ListedWord& w : words) masks.push_back(KeyMaskOf(path, w.typed).value_or(0));
  // Keys needed = one past the highest key position a word holds.
  auto keysNeeded = [&masks](std::size_t i) { return std::bit_width(masks[i]); };
  // Sorts indices, so `masks` still matches `words` while comparing. The sort is stable: words
  // needing equally many keys keep their order in the list.
  std::vector<std::size_t> order(words.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keysNeeded(a) < keysNeeded(b); });
  entries_.reserve(words.size());
  masks_.reserve(words.size());
  for (std::size_t i : order) {
    const ListedWord& w = words[i];
    // The offset is the buffer's size before the two forms are appended, so the entry must be made
    // first.
    entries_.push_back(Entry{static_cast<std::uint32_t>(bytes_.size()),
                             static_cast<std::uint8_t>(w.typed.size()),
                             static_cast<std::uint8_t>(w.written.size())});
    bytes_ += w.typed;
    bytes_ += w.written;
    masks_.push_back(masks[i]);
  }
  const std::size_t keys = UnlockedKeys(path, StepCount(path)).size();
  within_.assign(keys + 1, 0);
  std::size_t next = 0;
  // One forward pass is enough because the masks are sorted by width. Widths 1, 2, 2, 4 on a path
  // of 4 keys give 0, 1, 3, 3, 4.
  for (std::size_t n = 0; n <= keys; ++n) {
    while (next < masks_.size() && std::bit_width(masks_[next]) <= n) ++next;
    within_[n] = static_cast<std::uint32_t>(next);
  }
}

std::size_t PathWords::WordsWithin(std::size_t keyCount) const {
  if (within_.empty()) return 0;
  // A count beyond the path's keys gives the whole list.
  return within_[std::min(keyCount, within_.size() - 1)];
}

const PathWords& WordList::Of(LessonPath path) const {
  const std::span<const PathRow> rows = Paths();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // `paths` runs parallel to Paths(); `at` throws if the list holds fewer entries, as a
    // default-made WordList does.
    if (rows[i].path == path) return paths.at(i);
  }
  return paths.at(0);
}

std::string WordListText(const std::vector<std::vector<WordEntry>>& sections) {
  std::string text(kHeader);
  text += '\n';
  const std::span<const PathRow> rows = Paths();
  for (std::size_t i = 0; i < rows.size() && i < sections.size(); ++i) {
    text += std::string(rows[i].section) + ' ' + std::to_string(sections[i].size()) + '\n';
    for (const WordEntry& w : sections[i]) text += w.typed + '\t' + w.written + '\n';
  }
  return text;
}

std::optional<WordList> ParseWordList(std::string_view text) {
  Lines lines(text);
  if (lines.Next() != kHeader) return std::nullopt;
  WordList list;
  for (const PathRow& row : Paths()) {
    const auto words = Section(lines, row.section);
    if (!words || !AllOnPath(row.path, *words)) return std::nullopt;
    list.paths.emplace_back(row.path, *words);
  }
  // Anything after the last section, even an empty line, makes the text invalid.
  if (!lines.AtEnd()) return std::nullopt;
  return list;
}

std::optional<WordList> ReadWordList(const std::string& path) {
  // One byte past the limit tells a list that is too long from one that fits.
  const std::optional<std::string> text = ReadRegularFile(path, kLongestWordList + 1);
  if (!text || text->size() > kLongestWordList) return std::nullopt;
  return ParseWordList(*text);
}

}  // namespace tamoro::lessons
