// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/text_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <unordered_set>

#include "base/half_width_kana.h"
#include "lessons/lesson_planner.h"

namespace tamoro::lessons {
namespace {

constexpr int kTextsPerStep = 400;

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
  long words = 0;
  long madeUp = 0;
  long lines = 0;
  long linesWithWeakestKnown = 0;
  long linesSayingAWordThrice = 0;
  long keystrokes = 0;          // spaces left out
  long learningKeystrokes = 0;  // of the keys still to learn
};

bool IsMark(char c) { return c == '\xde' || c == '\xdf'; }  // ﾞ ﾟ

// Generates the texts for `demand` and checks each line as the engine shows
// it; returns how many words were made up.
Tally CheckTexts(LessonPath path, const LineDemand& demand,
                 const std::unordered_set<std::string_view>& list) {
  TextGenerator generator(path, BuiltList().Of(path));
  std::mt19937 random(static_cast<unsigned>(demand.unlockedKeys.size()));
  Tally tally;
  const std::vector<LineRoom> rooms = LineRooms(kLessonCells);
  for (int t = 0; t < kTextsPerStep && !::testing::Test::HasFailure(); ++t) {
    const std::vector<LessonLine> lines = generator.Generate(demand, rooms, random);
    const std::string text = LessonText(lines, rooms);
    EXPECT_EQ(text.size(), std::size_t{kLessonLineCells * kLessonLines});
    EXPECT_EQ(text[0], ' ');
    EXPECT_EQ(lines.size(), std::size_t{kLessonLines});
    if (text.size() != std::size_t{kLessonLineCells * kLessonLines}) return tally;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const std::string cells = text.substr(l * kLessonLineCells, kLessonLineCells);
      const std::string where = "keys " + demand.unlockedKeys + ", line [" + cells + "]";
      EXPECT_FALSE(IsMark(cells[0])) << where;
      std::array<int, 256> have{};
      for (const LessonWord& w : lines[l]) {
        EXPECT_FALSE(w.text.empty()) << where;
        EXPECT_FALSE(IsMark(w.text[0])) << where;
        EXPECT_TRUE(w.madeUp || list.contains(w.text)) << w.text << " not listed, " << where;
        for (char c : w.text) {
          EXPECT_NE(demand.unlockedKeys.find(c), std::string::npos) << where;
          ++have[static_cast<unsigned char>(c)];
          ++tally.keystrokes;
          if (demand.learningKeys.find(c) != std::string::npos) ++tally.learningKeystrokes;
        }
        tally.madeUp += w.madeUp ? 1 : 0;
        // The line shows the words in order, each whole.
        EXPECT_NE(cells.find(w.text), std::string::npos) << where;
      }
      tally.words += static_cast<long>(lines[l].size());
      for (const LessonWord& w : lines[l]) {
        if (std::count_if(lines[l].begin(), lines[l].end(),
                          [&w](const LessonWord& o) { return o.text == w.text; }) >= 3) {
          ++tally.linesSayingAWordThrice;
          break;
        }
      }
      const int room = l == 0 ? kLessonLineCells - 1 : kLessonLineCells;
      for (char k : demand.stepKeys) EXPECT_GE(have[static_cast<unsigned char>(k)], 1) << where;
      if (demand.learningKeys.size() <= 2) {
        for (char k : demand.learningKeys) {
          EXPECT_GE(4 * have[static_cast<unsigned char>(k)], room) << where;
        }
      }
      EXPECT_GE(have[demand.weakest], 2) << where;
      ++tally.lines;
      if (have[demand.weakestKnown] > 0) ++tally.linesWithWeakestKnown;
    }
  }
  return tally;
}

// The demand at `step` of a learner who knows every earlier key: the
// step's keys are still to learn, the newest the weakest; of the known keys
// the one learnt last is the weakest.
LineDemand NewStep(LessonPath path, int step) {
  const std::string unlocked = UnlockedKeys(path, step);
  const std::string& keys = PathSteps(path)[static_cast<std::size_t>(step - 1)];
  const std::size_t learnt = unlocked.size() - keys.size();
  const unsigned char weakestKnown =
      learnt == 0 ? 0 : static_cast<unsigned char>(unlocked[learnt - 1]);
  return LineDemand{unlocked, keys, keys, static_cast<unsigned char>(unlocked.back()),
                    weakestKnown};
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

TEST_P(TextsAtEveryStep, WholeListedWordsHoldingWhatTheStepNeeds) {
  const StepRange range = GetParam();
  const std::unordered_set<std::string_view> list = WordsOf(BuiltList().Of(range.path));
  for (int step = range.first; step <= std::min(range.last, StepCount(range.path)); ++step) {
    CheckTexts(range.path, NewStep(range.path, step), list);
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

TEST(TextGenerator, RealWordsFromTheFirstStep) {
  struct Case {
    LessonPath path;
    int step;
    double maxMadeUp;  // share of made-up words
  } cases[] = {
      {LessonPath::Kana, 1, 0.05},  // ﾊﾏ ﾏﾏ ﾊﾊ
      {LessonPath::Kana, 20, 0.05},
      {LessonPath::Kana, 40, 0.05},
      {LessonPath::Romaji, 8, 0.05},
      // v, the last romaji key, is in few words.
      {LessonPath::Romaji, StepCount(LessonPath::Romaji), 0.3},
  };
  for (const Case& c : cases) {
    const Tally tally =
        CheckTexts(c.path, NewStep(c.path, c.step), WordsOf(BuiltList().Of(c.path)));
    EXPECT_LE(static_cast<double>(tally.madeUp), c.maxMadeUp * static_cast<double>(tally.words))
        << "step " << c.step << ": " << tally.madeUp << " of " << tally.words;
  }
}

TEST(TextGenerator, BringsBackAnEarlyKeyThatIsWeak) {
  // ﾊ, the first key, is the weakest while every key is known.
  const LessonPath path = LessonPath::Kana;
  const int step = 29;  // ｵ
  const std::string& keys = PathSteps(path)[step - 1];
  ASSERT_EQ(keys, "\xB5");
  const std::string unlocked = UnlockedKeys(path, step);
  CheckTexts(path, LineDemand{unlocked, keys, "", 0xCA}, WordsOf(BuiltList().Of(path)));
  // ﾊ the weakest of the known keys, the step's ｵ still to learn and the
  // weakest: ﾊ comes back on most lines, where real words allow it.
  const Tally tally =
      CheckTexts(path, LineDemand{unlocked, keys, keys, 0xB5, 0xCA}, WordsOf(BuiltList().Of(path)));
  EXPECT_GE(4 * tally.linesWithWeakestKnown, 3 * tally.lines);
}

// The demand the lessons build (ProgressOf, DemandOf) for a learner at a
// kana step: each of `known` typed well, `slipping` known once and then at
// `misses` in its last 49 keystrokes, the step's keys begun.
LineDemand KanaDemand(const std::string& known, char slipping, std::uint32_t misses) {
  const KeyFigures good{60, 0, 360};
  KeyHistories histories;
  const std::string knownBytes = HalfWidthBytes(known).value_or("");
  for (char k : knownBytes) histories[static_cast<unsigned char>(k)] = {good};
  histories[static_cast<unsigned char>(slipping)] = {KeyFigures{49 - misses, misses, 294}, good};
  const LessonProgress progress = ProgressOf(LessonPath::Kana, histories, KnownRule{});
  EXPECT_NE(progress.knownKeys.find(slipping), std::string::npos);
  EXPECT_EQ(progress.weakestKnown, static_cast<unsigned char>(slipping));
  return DemandOf(LessonPath::Kana, progress);
}

TEST(TextGenerator, AKnownKeyThatSlipsComesBack) {
  const std::unordered_set<std::string_view> list = WordsOf(BuiltList().Of(LessonPath::Kana));
  const char ha = '\xca', shi = '\xbc';
  struct Case {
    const char* what;
    LineDemand demand;
    double minShare;  // of the lines that hold the weakest known key
  } cases[] = {
      // Below the bar to gain it (7 misses in 49, 14 %): on every line.
      // (Not at step 4: ﾁ and ﾚ, in few words, fill its lines.)
      {"step 2, ﾊ slipping", KanaDemand("ﾏ", ha, 7), 1.0},
      {"step 5, ｼ slipping", KanaDemand("ﾊﾏﾉﾄﾘﾁﾚ", shi, 7), 1.0},
      // Still within the bar, only the weakest of the known keys.
      {"step 2, ﾊ the weakest", KanaDemand("ﾏ", ha, 2), 0.75},
      {"step 5, ｼ the weakest", KanaDemand("ﾊﾏﾉﾄﾘﾁﾚ", shi, 2), 0.75},
  };
  for (const Case& c : cases) {
    const Tally tally = CheckTexts(LessonPath::Kana, c.demand, list);
    EXPECT_GE(static_cast<double>(tally.linesWithWeakestKnown),
              c.minShare * static_cast<double>(tally.lines))
        << c.what << ": " << tally.linesWithWeakestKnown << " of " << tally.lines;
  }
}

TEST(TextGenerator, KeysStillToLearnGetMostOfTheLine) {
  // The step's keys still to learn beside keys known: the lines lean on
  // words rich in them, well past the quarter each is owed.
  struct Case {
    LessonPath path;
    int step;
    double minShare;  // of the keystrokes, spaces left out
  } cases[] = {
      {LessonPath::Kana, 3, 0.85},   // ﾄ ﾘ beside ﾊ ﾏ ｼ ﾉ
      {LessonPath::Kana, 4, 0.8},    // ｷ ｸ
      {LessonPath::Kana, 6, 0.8},    // ﾚ ﾑ, each in few words
      {LessonPath::Kana, 19, 0.45},  // ｻ, one key beside many known
      {LessonPath::Romaji, 2, 0.7},
  };
  for (const Case& c : cases) {
    const Tally tally =
        CheckTexts(c.path, NewStep(c.path, c.step), WordsOf(BuiltList().Of(c.path)));
    EXPECT_GE(static_cast<double>(tally.learningKeystrokes),
              c.minShare * static_cast<double>(tally.keystrokes))
        << "step " << c.step << ": " << tally.learningKeystrokes << " of " << tally.keystrokes;
  }
}

TEST(TextGenerator, AWordSaidTwiceGivesWayToAnother) {
  // ka, aka, kaka and more at the romaji path's first step: no line says
  // one of them three times (ka ka ka ka ka kaka before).
  const Tally tally = CheckTexts(LessonPath::Romaji, NewStep(LessonPath::Romaji, 1),
                                 WordsOf(BuiltList().Of(LessonPath::Romaji)));
  EXPECT_LE(20 * tally.linesSayingAWordThrice, tally.lines)
      << tally.linesSayingAWordThrice << " of " << tally.lines;
}

TEST(TextGenerator, LaysOutLinesOfTwentyCells) {
  // Past the lines, spaces to the text's 100 cells.
  auto padded = [](std::string text) { return text + std::string(100 - text.size(), ' '); };
  struct Case {
    std::vector<LessonLine> lines;
    int count;
    std::string text;
  } cases[] = {
      {{}, 100, padded("")},
      {{{{"kasa", false}, {"fjf", true}}}, 100, padded(" kasa fjf")},
      {{{{"aaaaaaaaaaaaaaaaaaa", false}}, {{"kasa", false}}},
       100,
       padded(" aaaaaaaaaaaaaaaaaaakasa")},
      // A count of one leaves no room for the opening space.
      {{{{"k", true}}}, 1, padded("k")},
  };
  for (const Case& c : cases) EXPECT_EQ(LessonText(c.lines, LineRooms(c.count)), c.text);
}

}  // namespace
}  // namespace tamoro::lessons
