// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Storing a finished challenge into a history that already holds many, and
// what each challenge costs on disk. The database lives in
// TAMORO_BENCH_DIR (the temporary directory unless set): measure where the
// start directory's disk is, as fsync times differ from one to another.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include "history/history_store.h"
#include "history/schema.h"
#include "history/tests/numbered_challenge.h"

namespace tamoro {
namespace {

namespace fs = std::filesystem;

fs::path BenchDirectory() {
  const char* dir = std::getenv("TAMORO_BENCH_DIR");
  return dir != nullptr ? fs::path(dir) : fs::temp_directory_path();
}

// A history of `count` challenges of 40 characters, spread over `users` users
// and over ten years, made once per count and reused: a thousand stored one
// by one, then copied in one transaction, the times spread and the
// per-character totals made again for them.
std::string PreparedHistory(std::int64_t count, int users = 10) {
  constexpr std::int64_t kStoredOneByOne = 1'000;
  constexpr std::int64_t kTenYears = 3652 * 86400;
  const fs::path path = BenchDirectory() / ("history-bench-" + std::to_string(count) + "-" +
                                            std::to_string(users) + ".sqlite");
  if (fs::exists(path)) return path.string();
  {
    auto store = HistoryStore::Open(path.string()).store;
    for (std::int64_t n = 1; n <= kStoredOneByOne; ++n) {
      store->Add(NumberedChallenge(n, "user" + std::to_string(n % users)));
    }
  }
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (std::int64_t copy = 1; copy < count / kStoredOneByOne; ++copy) {
    const std::string shift = std::to_string(copy * kStoredOneByOne);
    const std::string sql =
        "INSERT INTO challenges SELECT id + " + shift + ", user_id, finished_utc + " + shift +
        ", utc_offset, course, course_file, target_count, random_order, ticks, wrong_keys, hits "
        "FROM challenges WHERE id <= 1000;"
        "INSERT INTO challenge_keys SELECT challenge_id + " +
        shift + ", code, hits, misses, hit_ticks FROM challenge_keys WHERE challenge_id <= 1000;";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  const std::string spread = "UPDATE challenges SET finished_utc = 1500000000 + finished_utc * " +
                             std::to_string(kTenYears / count) +
                             ";"
                             "DELETE FROM key_totals;"
                             "INSERT INTO key_totals SELECT c.user_id, c.finished_utc >> " +
                             std::to_string(kPeriodShift) +
                             ", k.code, sum(k.hits), sum(k.misses), sum(k.hit_ticks) "
                             "FROM challenges c JOIN challenge_keys k ON k.challenge_id = c.id "
                             "GROUP BY 1, 2, 3;";
  sqlite3_exec(db, spread.c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path.string();
}

void StoreOneChallenge(benchmark::State& state) {
  const std::string path = PreparedHistory(state.range(0));
  auto store = HistoryStore::Open(path).store;
  std::int64_t n = state.range(0);
  for (auto _ : state) store->Add(NumberedChallenge(++n, "user3"));
  state.counters["stored"] = static_cast<double>(n);
}
BENCHMARK(StoreOneChallenge)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Bytes the database file grows by per challenge of 40 characters.
void BytesPerChallenge(benchmark::State& state) {
  const fs::path path = BenchDirectory() / "history-bench-size.sqlite";
  for (auto _ : state) {
    fs::remove(path);
    std::uintmax_t size = 0;
    {
      auto store = HistoryStore::Open(path.string()).store;
      for (std::int64_t n = 1; n <= 2'000; ++n) store->Add(NumberedChallenge(n, "taro"));
    }
    size = fs::file_size(path);
    state.counters["bytes_per_challenge"] = static_cast<double>(size) / 2'000;
  }
  fs::remove(path);
}
BENCHMARK(BytesPerChallenge)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first use in a run: open, check and make ready a history of 100,000.
void OpenAndCheck(benchmark::State& state) {
  const std::string path = PreparedHistory(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(HistoryStore::Open(path).store);
}
BENCHMARK(OpenAndCheck)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What the first finish waits for when the challenge's start opened the
// history on a thread of its own, as the program does: the opening runs
// during a challenge of five seconds (20 characters at four a second; not
// timed), the finish takes the store and adds its challenge.
void FirstStoreAfterOpeningInBackground(benchmark::State& state) {
  const std::string path = PreparedHistory(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::future<HistoryStore::Opened> opening =
        std::async(std::launch::async, [&path] { return HistoryStore::Open(path); });
    std::this_thread::sleep_for(std::chrono::seconds(5));
    state.ResumeTiming();
    opening.get().store->Add(NumberedChallenge(1, "user1"));
  }
}
BENCHMARK(FirstStoreAfterOpeningInBackground)
    ->Arg(1'000'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// What a window showing one user's whole history reads: every challenge
// and the per-character totals, with all `count` challenges the user's own.
void ReadOneUsersHistory(benchmark::State& state) {
  const std::string path = PreparedHistory(state.range(0), 1);
  auto store = HistoryStore::Open(path).store;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->Challenges("user0", TimeRange::Everything()));
    benchmark::DoNotOptimize(store->KeyTotals("user0", TimeRange::Everything()));
  }
}
BENCHMARK(ReadOneUsersHistory)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What a lesson reads: the latest figures of every character.
void ReadRecentKeys(benchmark::State& state) {
  const std::string path = PreparedHistory(100'000, 1);
  auto store = HistoryStore::Open(path).store;
  for (auto _ : state) benchmark::DoNotOptimize(store->RecentKeys("user0", state.range(0)));
}
BENCHMARK(ReadRecentKeys)->Arg(50)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);

// What a lesson reads besides the figures, before every text: the user's
// choice of path and target.
void ReadLessonChoice(benchmark::State& state) {
  const std::string path = PreparedHistory(100'000);
  auto store = HistoryStore::Open(path).store;
  store->KeepLessonChoice("user3", {"kana", 10});
  for (auto _ : state) benchmark::DoNotOptimize(store->LessonChoiceOf("user3"));
}
BENCHMARK(ReadLessonChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamoro

BENCHMARK_MAIN();
