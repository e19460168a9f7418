// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lesson_path.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/half_width_kana.h"
#include "lessons/romaji.h"

namespace tamoro::lessons {
namespace {

struct StepRow {
  LessonPath path;
  std::string_view keys;  // UTF-8; the kana path's keys in half-width katakana
};

// Both paths, step by step. The kana path starts on the keys the index
// fingers rest on (F and J), adds the middle and the ring fingers' keys, the
// keys the index fingers reach (G and H) and the little fingers' four keys,
// two keys a step, and then one key a step in the order of how often it
// occurs in the readings of the word list (ﾞ and ﾟ count once for each
// voiced kana). ﾚ comes last, when 19 words hold it (4 of the first four
// steps' keys), and ｹ and ﾑ, each in few words, come beside another new key:
// two keys learnt side by side leave fewer of a lesson's keystrokes to keys
// already known.
constexpr std::array kSteps = std::to_array<StepRow>({
    // Kana: ﾊ F, ﾏ J; ｼ D, ﾉ K; ﾄ S, ﾘ L; ｷ G, ｸ H; ﾁ A, ｹ :; ﾚ ;, ﾑ ].
    {LessonPath::Kana, "ﾊﾏ"},
    {LessonPath::Kana, "ｼﾉ"},
    {LessonPath::Kana, "ﾄﾘ"},
    {LessonPath::Kana, "ｷｸ"},
    {LessonPath::Kana, "ﾁｹ"},
    {LessonPath::Kana, "ﾚﾑ"},
    {LessonPath::Kana, "ﾞ"},
    {LessonPath::Kana, "ﾝ"},
    {LessonPath::Kana, "ｳ"},
    {LessonPath::Kana, "ｲ"},
    {LessonPath::Kana, "ｶ"},
    {LessonPath::Kana, "ﾀ"},
    {LessonPath::Kana, "ｺ"},
    {LessonPath::Kana, "ｮ"},
    {LessonPath::Kana, "ｰ"},
    {LessonPath::Kana, "ﾌ"},
    {LessonPath::Kana, "ｽ"},
    {LessonPath::Kana, "ﾂ"},
    {LessonPath::Kana, "ｻ"},
    {LessonPath::Kana, "ｯ"},
    {LessonPath::Kana, "ﾗ"},
    {LessonPath::Kana, "ﾃ"},
    {LessonPath::Kana, "ﾋ"},
    {LessonPath::Kana, "ｭ"},
    {LessonPath::Kana, "ｾ"},
    {LessonPath::Kana, "ｱ"},
    {LessonPath::Kana, "ﾟ"},
    {LessonPath::Kana, "ﾎ"},
    {LessonPath::Kana, "ｵ"},
    {LessonPath::Kana, "ﾙ"},
    {LessonPath::Kana, "ﾐ"},
    {LessonPath::Kana, "ﾅ"},
    {LessonPath::Kana, "ｿ"},
    {LessonPath::Kana, "ﾛ"},
    {LessonPath::Kana, "ﾓ"},
    {LessonPath::Kana, "ｴ"},
    {LessonPath::Kana, "ﾒ"},
    {LessonPath::Kana, "ｬ"},
    {LessonPath::Kana, "ﾆ"},
    {LessonPath::Kana, "ﾜ"},
    {LessonPath::Kana, "ﾍ"},
    {LessonPath::Kana, "ﾔ"},
    {LessonPath::Kana, "ﾖ"},
    {LessonPath::Kana, "ﾈ"},
    {LessonPath::Kana, "ﾕ"},
    {LessonPath::Kana, "ｨ"},
    {LessonPath::Kana, "ﾇ"},
    {LessonPath::Kana, "ｪ"},
    {LessonPath::Kana, "ｧ"},
    {LessonPath::Kana, "ｫ"},
    {LessonPath::Kana, "ｦ"},
    {LessonPath::Kana, "ｩ"},
    // Romaji: the keys are letters of kana, and f and j alone spell none. It
    // starts on a and k, the commonest vowel and home-row consonant (ka,
    // aka), adds the rest of the home row and the vowels two at a time by how
    // often they occur (s i, u h, o g, e d, j f) and then the other letters.
    // The romaji spelling has no l, q or x, so the path leaves them out.
    {LessonPath::Romaji, "ak"},
    {LessonPath::Romaji, "si"},
    {LessonPath::Romaji, "uh"},
    {LessonPath::Romaji, "og"},
    {LessonPath::Romaji, "ed"},
    {LessonPath::Romaji, "jf"},
    {LessonPath::Romaji, "n"},
    {LessonPath::Romaji, "t"},
    {LessonPath::Romaji, "r"},
    {LessonPath::Romaji, "m"},
    {LessonPath::Romaji, "y"},
    {LessonPath::Romaji, "b"},
    {LessonPath::Romaji, "c"},
    {LessonPath::Romaji, "z"},
    {LessonPath::Romaji, "p"},
    {LessonPath::Romaji, "w"},
    {LessonPath::Romaji, "v"},
});

struct PathTable {
  std::vector<std::string> steps;
  std::string order;  // every key, in path order
};

PathTable BuildTable(LessonPath path) {
  PathTable table;
  for (const StepRow& row : kSteps) {
    if (row.path != path) continue;
    const std::string keys =
        path == LessonPath::Kana ? HalfWidthBytes(row.keys).value() : std::string(row.keys);
    table.steps.push_back(keys);
    table.order += keys;
  }
  return table;
}

const PathTable& TableOf(LessonPath path) {
  static const PathTable kana = BuildTable(LessonPath::Kana);
  static const PathTable romaji = BuildTable(LessonPath::Romaji);
  return path == LessonPath::Kana ? kana : romaji;
}

constexpr std::array kPaths = std::to_array<PathRow>({
    {LessonPath::Kana, "kana", "kana", 6, HalfWidthFromKatakana},
    {LessonPath::Romaji, "romaji", "romaji", 6, RomajiFromKatakana},
});

}  // namespace

std::span<const PathRow> Paths() { return kPaths; }

const PathRow& RowOf(LessonPath path) {
  return *std::find_if(kPaths.begin(), kPaths.end(),
                       [path](const PathRow& row) { return row.path == path; });
}

std::string_view PathName(LessonPath path) { return RowOf(path).name; }

std::optional<LessonPath> PathNamed(std::string_view name) {
  for (const PathRow& row : kPaths) {
    if (row.name == name) return row.path;
  }
  return std::nullopt;
}

std::span<const std::string> PathSteps(LessonPath path) { return TableOf(path).steps; }

int StepCount(LessonPath path) { return static_cast<int>(TableOf(path).steps.size()); }

std::string UnlockedKeys(LessonPath path, int step) {
  const std::span<const std::string> steps = PathSteps(path);
  const int last = std::clamp(step, 1, static_cast<int>(steps.size()));
  std::string keys;
  for (int i = 0; i < last; ++i) keys += steps[i];
  return keys;
}

int KeyPosition(LessonPath path, unsigned char key) {
  const std::size_t at = TableOf(path).order.find(static_cast<char>(key));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

}  // namespace tamoro::lessons
