// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the pictures: a first render (it counts toward start-up, where
// the window icon, the balloon and the mark are drawn) and a cached call
// (the mark is drawn again on every keystroke).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "ui/pictures/artwork.h"

namespace tamoro {
namespace {

void BM_RenderPicture(benchmark::State& state, const char* name, qreal ratio) {
  for (auto _ : state) benchmark::DoNotOptimize(RenderPicture(name, ratio));
}

void BM_CachedPicture(benchmark::State& state) {
  Picture("BITMAP_OK", 1);
  for (auto _ : state) benchmark::DoNotOptimize(Picture("BITMAP_OK", 1));
}

// What the main window needs before its first paint.
void BM_StartUpPictures(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Icon("ICON_1"));
    benchmark::DoNotOptimize(RenderPicture("BITMAP_FIKI", 1));
    benchmark::DoNotOptimize(RenderPicture("BITMAP_OK", 1));
  }
}

BENCHMARK_CAPTURE(BM_RenderPicture, ICON_1, "ICON_1", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, ICON_2, "ICON_2", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, BITMAP_FIKI, "BITMAP_FIKI", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, BITMAP_OK, "BITMAP_OK", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, BITMAP_OK_2x, "BITMAP_OK", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, BITMAP_1, "BITMAP_1", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, BITMAP_2, "BITMAP_2", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, BITMAP_KEYBORD, "BITMAP_KEYBORD", 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, BITMAP_KEYBORD_2x, "BITMAP_KEYBORD", 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedPicture)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_StartUpPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamoro

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
