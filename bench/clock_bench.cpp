// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The challenge clock against the monotonic clock: a challenge runs for 60 s
// of CLOCK_MONOTONIC (std::chrono::steady_clock) while the event loop runs,
// then Ticks is compared with the elapsed time in tenths of a second.
// Counter drift_ticks = Ticks - elapsed / 100 ms; the first tick comes up to
// one period after the start, so an exact clock gives a value in (-1, 1).
// Argument busy:1 keeps every core busy with spinning threads meanwhile.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/bench_window.h"

namespace tamoro {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kChallenge{60};

// One spinning thread per core while it lives.
class BusyCores {
 public:
  explicit BusyCores(bool on) {
    if (!on) return;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
      threads_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
        }
      });
    }
  }
  ~BusyCores() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

void BM_ChallengeClock(benchmark::State& state) {
  for (auto _ : state) {
    BenchWindow bench;
    BusyCores busy(state.range(0) == 1);
    bench.StartEndlessChallenge();
    const auto start = Clock::now();
    QEventLoop loop;
    QTimer::singleShot(kChallenge, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const std::uint16_t ticks = bench.Engine().Challenge().Ticks;
    const std::chrono::duration<double, std::deci> elapsed = Clock::now() - start;
    state.counters["ticks"] = ticks;
    state.counters["elapsed_ticks"] = elapsed.count();
    state.counters["drift_ticks"] = ticks - elapsed.count();
  }
}

BENCHMARK(BM_ChallengeClock)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tamoro
