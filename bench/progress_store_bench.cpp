// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the progress window reads from the history when it opens or its range
// changes, for one user's 1,000 and 100,000 challenges over ten years: the
// challenges (drawn in the first frame) and the key totals (read when a view
// of keys is first shown). The database is made once per count in
// TAMORO_BENCH_DIR (the temporary directory unless set; a tmpfs makes it
// quickly) and reused.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "history/history_store.h"
#include "history/tests/numbered_challenge.h"

namespace tamoro {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kTenYears = 10 * 365 * 86400;
constexpr std::int64_t kNow = 1797816313;

std::unique_ptr<HistoryStore> PreparedHistory(std::int64_t count) {
  const char* dir = std::getenv("TAMORO_BENCH_DIR");
  const fs::path path = (dir ? fs::path(dir) : fs::temp_directory_path()) /
                        ("progress-bench-" + std::to_string(count) + ".sqlite");
  const bool made = fs::exists(path);
  auto store = HistoryStore::Open(path.string()).store;
  if (made) return store;
  for (std::int64_t n = 1; n <= count; ++n) {
    FinishedChallenge challenge = NumberedChallenge(n, "taro");
    challenge.finishedUtc = kNow - kTenYears + n * kTenYears / count;
    store->Add(challenge);
  }
  return store;
}

void BM_ReadChallenges(benchmark::State& state) {
  auto store = PreparedHistory(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(store->Challenges("taro", TimeRange::Everything()));
}
BENCHMARK(BM_ReadChallenges)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadKeyTotals(benchmark::State& state) {
  auto store = PreparedHistory(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(store->KeyTotals("taro", TimeRange::Everything()));
}
BENCHMARK(BM_ReadKeyTotals)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamoro

BENCHMARK_MAIN();
