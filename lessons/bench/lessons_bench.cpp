// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the lessons: loading the word list at first use (time, and the
// resident memory it adds) and generating one practice text at each step of
// both paths, with the counters median_us and p99_us over single texts;
// and judging every key on the challenges the lessons read (the user's
// latest kJudgedChallenges, 20 keystrokes each over the whole kana path).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "lessons/lesson_coach.h"
#include "lessons/text_generator.h"
#include "lessons/unlock_rule.h"

namespace tamoro::lessons {
namespace {

// Resident set of this process, in kB.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

void BM_LoadWordList(benchmark::State& state) {
  long added = 0;
  for (auto _ : state) {
    const long before = ResidentKb();
    std::optional<WordList> list = ReadWordList(TAMORO_WORD_LIST);
    added = std::max(added, ResidentKb() - before);
    benchmark::DoNotOptimize(list);
  }
  state.counters["resident_added_kb"] = static_cast<double>(added);
}
// The first load shows the memory a process adds when no earlier load left
// freed pages to reuse.
BENCHMARK(BM_LoadWordList)
    ->Iterations(1)
    ->Name("BM_LoadWordList/first")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

const WordList& List() {
  static const WordList list = ReadWordList(TAMORO_WORD_LIST).value();
  return list;
}

// Texts at one step, the weakest key changing from text to text among the
// unlocked keys, so that every text pays for finding its candidate words.
void BM_GenerateText(benchmark::State& state) {
  const auto path = static_cast<LessonPath>(state.range(0));
  const int step = static_cast<int>(state.range(1));
  const std::string unlocked = UnlockedKeys(path, step);
  const std::string& stepKeys = PathSteps(path)[static_cast<std::size_t>(step - 1)];
  TextGenerator generator(path, List().Of(path));
  std::mt19937 random(1);
  const std::vector<LineRoom> rooms = LineRooms(kLessonCells);
  std::vector<double> micros;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto weakest = static_cast<unsigned char>(unlocked[next++ % unlocked.size()]);
    const auto start = std::chrono::steady_clock::now();
    std::vector<LessonLine> words =
        generator.Generate(LineDemand{unlocked, stepKeys, stepKeys, weakest}, rooms, random);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(words);
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void EverySteps(benchmark::internal::Benchmark* b) {
  for (LessonPath path : {LessonPath::Kana, LessonPath::Romaji}) {
    for (int step = 1; step <= StepCount(path); ++step) b->Args({static_cast<int>(path), step});
  }
}
BENCHMARK(BM_GenerateText)->Apply(EverySteps)->ArgNames({"path", "step"});

void BM_JudgeKeys(benchmark::State& state) {
  const std::string keys = UnlockedKeys(LessonPath::Kana, StepCount(LessonPath::Kana));
  KeyHistories histories;
  for (int challenge = 0; challenge < kJudgedChallenges; ++challenge) {
    std::map<unsigned char, KeyFigures> typed;  // one in 25 keystrokes a miss
    for (int cell = 0; cell < 20; ++cell) {
      const int at = challenge * 20 + cell;
      typed[static_cast<unsigned char>(keys[at % keys.size()])] += {1, at % 25 == 0 ? 1u : 0u, 6};
    }
    for (const auto& [key, figures] : typed) histories[key].push_back(figures);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProgressOf(LessonPath::Kana, histories, KnownRule{}));
  }
}
BENCHMARK(BM_JudgeKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamoro::lessons

BENCHMARK_MAIN();
