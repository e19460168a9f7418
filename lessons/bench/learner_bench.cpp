// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule that unlocks keys, measured against simulated learners whose
// true skill is known: thousands of lessons of one line (the custom
// course's count of 20) typed on the kana path as the engine counts them.
//
// A learner's skill grows with practice, per key: the miss rate falls from
// 23 % to 1 % and the time per key from 1.65 s to 0.4 s, each by
// exp(-keystrokes / pace), the pace 30 or 45 keystrokes; a quarter of the
// keys are hard (twice the pace).
// A miss is a slip to a neighbouring key and adds half a second to the next
// hit (the engine times a hit from the hit before it); each challenge
// starts with a pause of 1 to 3 s before its first key. The engine's tenths
// of a second are kept: a hit's time is the whole ticks since the last hit.
// The rule sees each key's figures in the user's latest kJudgedChallenges
// challenges, as the program reads them from the history.
//
// Printed: wrong fall-backs of a learner better than the target (3 % misses
// and 0.7 s from the start) per 1,000 lessons; the keys known of a learner
// worse than it (8 % misses), which the rule should seldom know; the
// keystrokes of a key from the moment the growing learner's true skill
// passes the target until the rule knows it (median); and the keystrokes
// until the keys of the home row (the path's first homeRowSteps steps)
// and the whole path are known (median over the learners); beside them the
// bounds no lesson can beat:
// the learner's own practice until it meets the target on every key, and
// the lessons of a line that gives every keystroke to the keys still to
// learn, judged by the same rule.
// An argument seeds the runs (26 otherwise).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lessons/lesson_coach.h"
#include "lessons/lesson_path.h"
#include "lessons/lesson_planner.h"
#include "lessons/text_generator.h"
#include "lessons/unlock_rule.h"

namespace tamoro::lessons {
namespace {

constexpr LessonPath kPath = LessonPath::Kana;
constexpr int kLineCells = 20;
// Growing learners per pace: their medians move by about 15 keystrokes
// between seeds.
constexpr int kGrowingLearners = 60;

struct Skill {
  double firstMiss, lastMiss, firstSeconds, lastSeconds, pace;
};

class Learner {
 public:
  Learner(Skill skill, std::mt19937& random) : skill_(skill), random_(&random) {}

  // The practice after which the learner meets the target on `key`.
  long PracticeToMeet(unsigned char key, const KnownRule& rule) const {
    const double pace = Pace(key);
    auto reach = [pace](double first, double last, double bar) {
      return bar >= first ? 0.0 : pace * std::log((first - last) / (bar - last));
    };
    return static_cast<long>(std::ceil(
        std::max(reach(skill_.firstMiss, skill_.lastMiss, rule.maxMissRate),
                 reach(skill_.firstSeconds, skill_.lastSeconds, rule.targetTenths / 10.0))));
  }
  double Miss(unsigned char key) const { return Now(key, skill_.firstMiss, skill_.lastMiss); }
  double Seconds(unsigned char key) const {
    return Now(key, skill_.firstSeconds, skill_.lastSeconds);
  }
  bool MeetsTarget(unsigned char key, const KnownRule& rule) const {
    return Miss(key) <= rule.maxMissRate && Seconds(key) * 10 <= rule.targetTenths;
  }
  long Practised(unsigned char key) const {
    const auto it = practised_.find(key);
    return it == practised_.end() ? 0 : it->second;
  }

  // One challenge of `line`: each key's figures as the engine counts them.
  std::map<unsigned char, KeyFigures> Type(const std::string& line) {
    std::map<unsigned char, KeyFigures> figures;
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_real_distribution<double> pause(1.0, 3.0);
    std::lognormal_distribution<double> spread(-0.03, 0.25);
    double seconds = pause(*random_);
    long lastHitTick = 0;
    for (char c : line) {
      const auto key = static_cast<unsigned char>(c);
      KeyFigures& f = figures[key];
      while (key != ' ' && unit(*random_) < Miss(key)) {
        ++f.misses;
        ++practised_[key];
        seconds += 0.5;
      }
      seconds += key == ' ' ? 0.25 : Seconds(key) * spread(*random_);
      const long tick = static_cast<long>(seconds * 10);
      ++f.hits;
      f.hitTicks += static_cast<std::uint32_t>(tick - lastHitTick);
      lastHitTick = tick;
      if (key != ' ') ++practised_[key];
    }
    return figures;
  }

 private:
  double Pace(unsigned char key) const { return skill_.pace * (IsHard(key) ? 2 : 1); }
  double Now(unsigned char key, double first, double last) const {
    return last + (first - last) * std::exp(-static_cast<double>(Practised(key)) / Pace(key));
  }
  static bool IsHard(unsigned char key) { return key % 4 == 0; }

  Skill skill_;
  std::mt19937* random_;
  std::map<unsigned char, long> practised_;
};

// The first line of the lesson's text as the engine shows it.
using LineMaker = std::function<std::string(const LessonProgress&, std::mt19937&)>;

struct Session {
  long lessons = 0;
  long keystrokes = 0;
  long fallBacks = 0;
  long homeRowAt = -1;           // keystrokes when every home-row key was known
  long pathAt = -1;              // keystrokes when every key was known
  std::vector<long> lateness;    // per key: keystrokes from true skill to known
  std::vector<long> falseGains;  // a key's practice when known short of the target
};

bool KnowsAll(const LessonProgress& progress, const std::string& keys) {
  return std::all_of(keys.begin(), keys.end(), [&progress](char k) {
    return progress.knownKeys.find(k) != std::string::npos;
  });
}

Session Run(Skill skill, const KnownRule& rule, const LineMaker& line, long lessons,
            std::mt19937& random) {
  Learner learner(skill, random);
  KeyHistories histories;
  std::deque<std::map<unsigned char, KeyFigures>> judged;  // the challenges read, newest first
  Session session;
  std::map<unsigned char, long> passedAt;  // the key's practice when it met the target
  std::map<unsigned char, bool> known;
  const std::string homeRow = UnlockedKeys(kPath, RowOf(kPath).homeRowSteps);
  int step = ProgressOf(kPath, histories, rule).step;
  for (long n = 0; n < lessons && session.pathAt < 0; ++n) {
    const LessonProgress progress = ProgressOf(kPath, histories, rule);
    if (progress.step < step) ++session.fallBacks;
    step = progress.step;
    for (char k : progress.unlockedKeys) {
      const auto key = static_cast<unsigned char>(k);
      if (learner.MeetsTarget(key, rule)) passedAt.try_emplace(key, learner.Practised(key));
      const bool isKnown = progress.knownKeys.find(k) != std::string::npos;
      if (isKnown && !known[key] && passedAt.count(key)) {
        session.lateness.push_back(learner.Practised(key) - passedAt[key]);
      }
      if (isKnown && !known[key] && !passedAt.count(key)) {
        session.falseGains.push_back(learner.Practised(key));
      }
      known[key] = isKnown;
    }
    if (session.homeRowAt < 0 && KnowsAll(progress, homeRow))
      session.homeRowAt = session.keystrokes;
    if (step == StepCount(kPath) && progress.knownKeys.size() == progress.unlockedKeys.size()) {
      session.pathAt = session.keystrokes;
    }
    judged.push_front(learner.Type(line(progress, random)));
    if (judged.size() > static_cast<std::size_t>(kJudgedChallenges)) judged.pop_back();
    histories.clear();
    for (const auto& challenge : judged) {
      for (const auto& [key, figures] : challenge) histories[key].push_back(figures);
    }
    for (const auto& [key, figures] : judged.front()) {
      if (key != ' ') session.keystrokes += figures.hits + figures.misses;
    }
    ++session.lessons;
  }
  return session;
}

// The share of real words among the words of a lesson's text at each step
// of `path`, for a learner who knows every earlier key (the one learnt last
// the weakest of them).
void PrintRealWordShares(LessonPath path, const PathWords& words, std::mt19937& random) {
  TextGenerator generator(path, words);
  std::printf("%s path, real words on screen per step (%%):", std::string(PathName(path)).c_str());
  for (int step = 1; step <= StepCount(path); ++step) {
    const std::string unlocked = UnlockedKeys(path, step);
    const std::string& keys = PathSteps(path)[static_cast<std::size_t>(step - 1)];
    // The key learnt last is the weakest known one.
    const std::size_t learnt = unlocked.size() - keys.size();
    const LineDemand demand{
        unlocked, keys, keys, static_cast<unsigned char>(unlocked.back()),
        learnt == 0 ? std::uint8_t{0} : static_cast<unsigned char>(unlocked[learnt - 1])};
    long real = 0, all = 0;
    for (int t = 0; t < 200; ++t) {
      for (const LessonLine& line : generator.Generate(demand, LineRooms(kLessonCells), random)) {
        for (const LessonWord& w : line) {
          real += w.madeUp ? 0 : 1;
          ++all;
        }
      }
    }
    std::printf("%s %d:%ld", step % 10 == 1 ? "\n " : "", step, 100 * real / std::max(all, 1L));
  }
  std::printf("\n");
}

long Median(std::vector<long> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A line of nothing but the keys still to learn, at random.
std::string IdealLine(const LessonProgress& progress, std::mt19937& random) {
  std::string keys;
  for (char k : progress.unlockedKeys) {
    if (progress.knownKeys.find(k) == std::string::npos) keys += k;
  }
  if (keys.empty()) keys = progress.unlockedKeys;
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  std::string line = " ";
  while (line.size() < kLineCells) line += keys[pick(random)];
  return line;
}

struct Medians {
  long lateness, homeRow, path, fallBacks, lessons;
};

Medians RunGrowing(const Skill& skill, const KnownRule& rule, const LineMaker& line,
                   std::mt19937& random) {
  std::vector<long> lateness, homeRow, path;
  Medians m{};
  for (int learner = 0; learner < kGrowingLearners; ++learner) {
    const Session s = Run(skill, rule, line, 5000, random);
    lateness.insert(lateness.end(), s.lateness.begin(), s.lateness.end());
    homeRow.push_back(s.homeRowAt < 0 ? 999999 : s.homeRowAt);
    path.push_back(s.pathAt < 0 ? 999999 : s.pathAt);
    m.fallBacks += s.fallBacks;
    m.lessons += s.lessons;
  }
  m.lateness = Median(lateness);
  m.homeRow = Median(homeRow);
  m.path = Median(path);
  return m;
}

// The learner's own practice to meet the target on every key of the first
// `steps` steps.
long PracticeToMeet(const Learner& learner, const KnownRule& rule, int steps) {
  long sum = 0;
  for (char k : UnlockedKeys(kPath, steps)) {
    sum += learner.PracticeToMeet(static_cast<unsigned char>(k), rule);
  }
  return sum;
}

}  // namespace
}  // namespace tamoro::lessons

int main(int argc, char** argv) {
  using namespace tamoro::lessons;
  const std::optional<WordList> list = ReadWordList(TAMORO_WORD_LIST);
  if (!list) {
    std::fprintf(stderr, "learner_bench: cannot read %s\n", TAMORO_WORD_LIST);
    return 1;
  }
  const KnownRule rule;
  TextGenerator generator(kPath, list->Of(kPath));
  const LineMaker line = [&generator](const LessonProgress& p, std::mt19937& random) {
    const std::vector<LineRoom> rooms = LineRooms(kLessonCells);
    return LessonText(generator.Generate(DemandOf(kPath, p), rooms, random), rooms)
        .substr(0, kLineCells);
  };
  std::mt19937 random(argc > 1 ? static_cast<unsigned>(std::atol(argv[1])) : 26u);
  for (LessonPath path : {LessonPath::Kana, LessonPath::Romaji}) {
    PrintRealWordShares(path, list->Of(path), random);
  }

  const Skill better{0.03, 0.03, 0.7, 0.7, 1};
  long lessons = 0, fallBacks = 0;
  for (int learner = 0; learner < 20; ++learner) {
    const Session s = Run(better, rule, line, 1000, random);
    lessons += s.lessons;
    fallBacks += s.fallBacks;
  }
  std::printf("better than the target: %ld fall-backs in %ld lessons (%.2f per 1,000)\n", fallBacks,
              lessons, 1000.0 * static_cast<double>(fallBacks) / lessons);

  const Skill worse{0.08, 0.08, 0.7, 0.7, 1};
  std::vector<long> falseGains;
  int homeRows = 0;
  for (int learner = 0; learner < 20; ++learner) {
    const Session s = Run(worse, rule, line, 1000, random);
    falseGains.insert(falseGains.end(), s.falseGains.begin(), s.falseGains.end());
    homeRows += s.homeRowAt >= 0 ? 1 : 0;
  }
  std::printf(
      "worse than the target (8 %% misses, 0.7 s): %zu keys known, at a median of %ld of their "
      "keystrokes; the home row known by %d of 20 learners within 1,000 lessons\n",
      falseGains.size(), Median(falseGains), homeRows);

  for (double pace : {30.0, 45.0}) {
    const Skill growing{0.23, 0.01, 1.65, 0.4, pace};
    const Medians m = RunGrowing(growing, rule, line, random);
    std::printf(
        "growing learner, pace %.0f: known %ld keystrokes (median) after true skill passes "
        "the target; home row known at %ld keystrokes, the whole path at %ld (median); "
        "%ld fall-backs in %ld lessons\n",
        pace, m.lateness, m.homeRow, m.path, m.fallBacks, m.lessons);
    const Learner learner(growing, random);
    const Medians ideal = RunGrowing(growing, rule, IdealLine, random);
    std::printf(
        "  bounds: the learner's own practice to meet the target %ld (home row), %ld (path); "
        "lines of only the keys still to learn %ld, %ld (median)\n",
        PracticeToMeet(learner, rule, RowOf(kPath).homeRowSteps),
        PracticeToMeet(learner, rule, StepCount(kPath)), ideal.homeRow, ideal.path);
  }
  return 0;
}
