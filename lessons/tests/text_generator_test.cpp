// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/text_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace tamoro::lessons {
namespace {

// Generates this many texts for each step of both paths and checks every one for locked keys,
// unlisted words and length. CheckTexts does the generating and returns counts, from which the
// tests judge how often the weakest key appears and how many words are made up. The word list is
// read once and shared by the tests in a process, and the steps are cut into ranges that can run
// as separate tests.
constexpr int kTextsPerStep = 10000;

// Built at the first call and kept until the program ends, which the views taken by WordsOf depend
// on. value() throws if the list cannot be read.
const WordList& BuiltList() {
  static const WordList list = ReadWordList(TAMORO_WORD_LIST).value();
  return list;
}

// The set holds views and not copies, so the words passed in must outlive it.
std::unordered_set<std::string_view> WordsOf(const PathWords& words) {
  std::unordered_set<std::string_view> set;
  for (std::size_t i = 0; i < words.size(); ++i) set.insert(words.Word(i));
  return set;
}

struct Tally {
  // One counter for each byte value, so both kana bytes and Latin letters index it directly.
  std::array<long, 256> keys{};
  long words = 0;
  long madeUp = 0;
};

// Generates the texts of one step and checks each; returns the key counts.
Tally CheckTexts(LessonPath path, int step, unsigned char weakest,
                 const std::unordered_set<std::string_view>& list) {
  TextGenerator generator(path, BuiltList().Of(path));
  const std::string unlocked = UnlockedKeys(path, step);
  // Seeding with the step number gives the same random numbers in each run, so a failure can be
  // repeated.
  std::mt19937 random(static_cast<unsigned>(step));
  Tally tally;
  for (int t = 0; t < kTextsPerStep; ++t) {
    const std::vector<LessonWord> words = generator.Generate(unlocked, weakest, random);
    int characters = 0;
    for (const LessonWord& w : words) {
      EXPECT_FALSE(w.text.empty());
      for (char c : w.text) {
        // Stops at the first locked key, as one fault would otherwise be reported thousands of
        // times; the tally is then incomplete.
        if (unlocked.find(c) == std::string::npos) {
          ADD_FAILURE() << "step " << step << ": a locked key in " << JoinWords(words);
          return tally;
        }
        ++tally.keys[static_cast<unsigned char>(c)];
      }
      // Made-up words are exempt from the list but not from the key check above.
      if (!w.madeUp && !list.contains(w.text)) {
        ADD_FAILURE() << "step " << step << ": " << w.text << " is not in the list";
        return tally;
      }
      characters += static_cast<int>(w.text.size());
      tally.madeUp += w.madeUp ? 1 : 0;
    }
    tally.words += static_cast<long>(words.size());
    EXPECT_LE(characters, kLessonTextCharacters);
    // A text may fall at most one character short of the full length, spaces not counted.
    EXPECT_GE(characters, kLessonTextCharacters - 1);
  }
  return tally;
}

// A run of steps of one path, so that the steps are checked in parallel.
struct StepRange {
  LessonPath path;
  int first;
  int last;  // clamped to the path's last step
};

// GoogleTest finds this by argument type and uses it to print the parameter of a failing test.
void PrintTo(const StepRange& range, std::ostream* os) {
  *os << (range.path == LessonPath::Kana ? "kana" : "romaji") << " steps " << range.first << ".."
      << range.last;
}

class TextsAtEveryStep : public ::testing::TestWithParam<StepRange> {};

TEST_P(TextsAtEveryStep, UnlockedListedAndDwellingOnTheWeakestKey) {
  const StepRange range = GetParam();
  const std::unordered_set<std::string_view> list = WordsOf(BuiltList().Of(range.path));
  // The last range of a path may run past its end: with 20 steps, 17..24 is cut to 17..20.
  for (int step = range.first; step <= std::min(range.last, StepCount(range.path)); ++step) {
    // The newest key is the weakest, every earlier one is known.
    const std::string unlocked = UnlockedKeys(range.path, step);
    // When a step adds two keys, the second one is taken as the weakest.
    const auto weakest = static_cast<unsigned char>(unlocked.back());
    const Tally tally = CheckTexts(range.path, step, weakest, list);
    for (char k : unlocked) {
      const auto key = static_cast<unsigned char>(k);
      // The weakest key cannot appear twice as often as itself. For the others the bound is on
      // totals over all the step's texts, not on each text.
      if (key != weakest) {
        // The plus promotes the key to int, so the message shows its number and not a raw byte.
        EXPECT_GE(tally.keys[weakest], 2 * tally.keys[key]) << "step " << step << ", key " << +key;
      }
    }
    // Later steps would likely repeat the same failure at the cost of many more texts.
    if (HasFailure()) return;
  }
}

constexpr int kStepsPerRange = 8;

std::vector<StepRange> EveryStep() {
  std::vector<StepRange> ranges;
  for (LessonPath path : {LessonPath::Kana, LessonPath::Romaji}) {
    for (int first = 1; first <= StepCount(path); first += kStepsPerRange) {
      // The end is not clamped here; the test does that when it runs the range.
      ranges.push_back({path, first, first + kStepsPerRange - 1});
    }
  }
  return ranges;
}

INSTANTIATE_TEST_SUITE_P(BothPaths, TextsAtEveryStep, ::testing::ValuesIn(EveryStep()),
                         [](const ::testing::TestParamInfo<StepRange>& info) {
                           // Names must be unique and hold only letters, digits and underscores.
                           // The path and first step give that, as in "KanaFrom9".
                           return std::string(info.param.path == LessonPath::Kana ? "Kana"
                                                                                  : "Romaji") +
                                  "From" + std::to_string(info.param.first);
                         });

TEST(TextGenerator, RealWordsOnceEnoughFit) {
  struct Case {
    LessonPath path;
    int step;
    char weakest;
    double maxMadeUp;  // share of made-up words
  } cases[] = {
      {LessonPath::Kana, 20, '\xbb', 0.05},                           // ｻ
      {LessonPath::Kana, StepCount(LessonPath::Kana), '\xdd', 0.05},  // ﾝ
      {LessonPath::Romaji, 8, 'o', 0.05},
      {LessonPath::Romaji, StepCount(LessonPath::Romaji), 'k', 0.05},
  };
  for (const Case& c : cases) {
    const Tally tally = CheckTexts(c.path, c.step, static_cast<unsigned char>(c.weakest),
                                   WordsOf(BuiltList().Of(c.path)));
    // Multiplying the share by the word count avoids a division: of 1000 words at most 50 may be
    // made up at 0.05.
    EXPECT_LE(static_cast<double>(tally.madeUp), c.maxMadeUp * static_cast<double>(tally.words))
        << "step " << c.step << ": " << tally.madeUp << " of " << tally.words;
  }
}

TEST(TextGenerator, DwellsOnAnEarlyKeyThatIsWeak) {
  // ﾊ, the first key, fell back while the later ones are known.
  const LessonPath path = LessonPath::Kana;
  // Here the weakest key is the first of the path and not the last, so favouring the newest key
  // would not pass.
  const std::string unlocked = UnlockedKeys(path, 30);
  const auto weakest = static_cast<unsigned char>(unlocked.front());
  const Tally tally = CheckTexts(path, 30, weakest, WordsOf(BuiltList().Of(path)));
  // Skips the first key, which is the weakest itself.
  for (char k : unlocked.substr(1))
    EXPECT_GE(tally.keys[weakest], 2 * tally.keys[static_cast<unsigned char>(k)]);
}

TEST(TextGenerator, JoinsWordsWithSpaces) {
  EXPECT_EQ(JoinWords({{"kasa", false}, {"fjf", true}}), "kasa fjf");
  EXPECT_EQ(JoinWords({}), "");
}

}  // namespace
}  // namespace tamoro::lessons
