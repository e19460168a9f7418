// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from a key press to the repainted window during a challenge: the key
// event is delivered to the window, then events are processed until the
// window's update request has been handled, which paints the changed
// controls and the canvas and flushes them to the screen. Reported per key
// as the manual iteration time, with the median and the 99th percentile as
// counters (microseconds). Argument 0 types the expected characters, 1
// wrong ones (cross, hint in the balloon).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_window.h"

namespace tamoro {
namespace {

using Clock = std::chrono::steady_clock;

// Notes every update request (to a widget or to its window) the application handles.
class UpdateWatch : public QObject {
 public:
  UpdateWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~UpdateWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) seen = true;
    return false;
  }
};

// Processes events until an update request has been handled (at most 1 s).
void WaitForRepaint(UpdateWatch& watch) {
  const auto deadline = Clock::now() + std::chrono::seconds(1);
  while (!watch.seen && Clock::now() < deadline) QCoreApplication::processEvents();
  QCoreApplication::processEvents();  // the request seen last is handled by now
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_KeyToRepaint(benchmark::State& state) {
  const bool wrong = state.range(0) == 1;
  BenchWindow bench;
  bench.StartEndlessChallenge();
  UpdateWatch watch;
  WaitForRepaint(watch);
  std::vector<double> micros;
  for (auto _ : state) {
    const PracticeEngine& engine = bench.Engine();
    const ChallengeState& challenge = engine.Challenge();
    const std::uint8_t expected = challenge.LineText[challenge.LinePos][0];
    const std::uint8_t key = wrong ? (expected == 'a' ? 's' : 'a') : expected;
    watch.seen = false;
    const auto start = Clock::now();
    bench.Type(key);
    WaitForRepaint(watch);
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    state.SetIterationTime(elapsed.count());
    micros.push_back(elapsed.count() * 1e6);
    if (!watch.seen) state.SkipWithError("a key did not repaint the window");
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}

BENCHMARK(BM_KeyToRepaint)
    ->ArgName("wrong")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamoro
