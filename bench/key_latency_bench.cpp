// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from a key press to the repainted window during a challenge: the key
// event is delivered to the window, then events are processed until the
// window's update request has been handled, which paints the changed
// controls and the canvas and flushes them to the screen. With the keyboard
// window open, a key that moves the guide to another key is done only once
// the keyboard window has repainted as well. Reported per key as the manual
// iteration time, with the median and the 99th percentile as counters
// (microseconds). Argument wrong 0 types the expected characters, 1 wrong
// ones (cross, hint in the balloon); keyboard 1 opens a keyboard window
// first; romaji 1 types a lesson of kana in romaji instead, the guide's next
// letter (its challenge started again, untimed, before it would end). The
// counter `accessible` is 1 when Qt's accessibility was active
// (a screen reader listening: bench/with_screen_reader.sh), and the events
// it sends at each key are then part of the time.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "base/cp932.h"
#include "bench/bench_window.h"

namespace tamoro {
namespace {

using Clock = std::chrono::steady_clock;

// Notes the windows whose update requests (to a widget or to its window)
// the application handles.
class UpdateWatch : public QObject {
 public:
  UpdateWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~UpdateWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  QSet<const QWidget*> seen;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && object->isWidgetType())
      seen.insert(static_cast<QWidget*>(object)->window());
    return false;
  }
};

// Processes events until every window of `windows` has handled an update
// request (at most 1 s). False when one has not.
bool WaitForRepaint(UpdateWatch& watch, const QList<const QWidget*>& windows) {
  auto done = [&] {
    return std::all_of(windows.begin(), windows.end(),
                       [&](const QWidget* window) { return watch.seen.contains(window); });
  };
  const auto deadline = Clock::now() + std::chrono::seconds(1);
  while (!done() && Clock::now() < deadline) QCoreApplication::processEvents();
  QCoreApplication::processEvents();  // the request seen last is handled by now
  return done();
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Kana of every kind a romaji lesson holds: voiced, small, ｯ, ﾝ, ｰ.
const std::string& RomajiText() {
  static const std::string text =
      Sjis(" ｶﾞｯｺｳ ｼﾝﾌﾞﾝ ｷｮｳ ﾁｬﾜﾝ ｺｰﾋｰ ｼﾞｬﾝｹﾝ ﾊﾟﾝ ｻｯｶｰ ﾃﾞﾝﾜ ﾌｧﾝ ｷｯﾌﾟ ﾋﾞｮｳｲﾝ ﾄﾞｱ ｼｭｸﾀﾞｲ ﾘｮｺｳ");
  return text;
}

void BM_KeyToRepaint(benchmark::State& state) {
  const bool wrong = state.range(0) == 1;
  const bool romaji = state.range(2) == 1;
  BenchWindow bench;
  const QWidget* keyboard = state.range(1) == 1 ? bench.OpenKeyboard() : nullptr;
  const auto start = [&] {
    if (romaji) {
      bench.StartRomajiChallenge(RomajiText());
    } else {
      bench.StartEndlessChallenge();
    }
  };
  start();
  UpdateWatch watch;
  QList<const QWidget*> shown = {&bench.Window()};
  if (keyboard) shown << keyboard;
  WaitForRepaint(watch, shown);
  std::vector<double> micros;
  for (auto _ : state) {
    const PracticeEngine& engine = bench.Engine();
    // Manual time: the restart is not counted.
    if (romaji && engine.Challenge().TypedCount + 8 >= engine.Options().TargetCount) {
      start();
      WaitForRepaint(watch, shown);
    }
    const std::optional<std::uint8_t> next = engine.NextCharacter();
    if (!next) {
      state.SkipWithError("the challenge shows no next key");
      break;
    }
    const std::uint8_t expected = *next;
    const std::uint8_t key = wrong ? (expected == 'a' ? 's' : 'a') : expected;
    watch.seen.clear();
    const auto start = Clock::now();
    bench.Type(key);
    QList<const QWidget*> repainted = {&bench.Window()};
    if (keyboard && engine.NextCharacter() != expected) repainted << keyboard;
    const bool done = WaitForRepaint(watch, repainted);
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    state.SetIterationTime(elapsed.count());
    micros.push_back(elapsed.count() * 1e6);
    if (!done) state.SkipWithError("a key did not repaint the windows");
  }
  state.counters["accessible"] = QAccessible::isActive() ? 1 : 0;
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}

BENCHMARK(BM_KeyToRepaint)
    ->ArgNames({"wrong", "keyboard", "romaji"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamoro
