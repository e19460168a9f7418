// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the progress window and drawing its first frame, for one user's
// 1,000 and 100,000 challenges over ten years (the history as the window
// gets it from its feed, held in memory).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/progress/progress_window.h"
#include "ui/progress/tests/fake_progress_feed.h"

namespace tamoro {
namespace {

void BM_OpenAndFirstFrame(benchmark::State& state) {
  testing::FakeProgressFeed feed(testing::MakeHistory(int(state.range(0)), 10 * 365));
  QWidget main;
  main.setGeometry(120, 200, 480, 400);
  main.show();
  QApplication::processEvents();
  for (auto _ : state) {
    auto window = std::make_unique<TProgressWindow>(&main, feed);
    window->show();
    window->repaint();
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAndFirstFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamoro
