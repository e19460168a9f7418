// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the typing challenge on a display that draws nothing: one correct
// keystroke, one whole 40-character challenge with its verdict, ranking,
// average and the record file stored in a start directory of its own, and
// that store alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/practice_engine.h"
#include "engine/tests/fake_ports.h"

namespace tamoro {
namespace {

class NullDisplay : public PracticeDisplay {
 public:
  void SetCellText(int, const std::string& text) override { benchmark::DoNotOptimize(text); }
  void SetTimeText(const std::string& text) override { benchmark::DoNotOptimize(text); }
  void SetMissText(const std::string& text) override { benchmark::DoNotOptimize(text); }
  void SetMessageText(const std::string& text) override { benchmark::DoNotOptimize(text); }
  void SetCaption(const std::string&, const std::string&, const std::string&) override {}
  void DrawCursor(int cell) override { benchmark::DoNotOptimize(cell); }
  void DrawEraser(int cell) override { benchmark::DoNotOptimize(cell); }
  void DrawMark(bool ok) override { benchmark::DoNotOptimize(ok); }
  void SetGuideText(const std::string& keys, int) override { benchmark::DoNotOptimize(keys); }
  void SetWrittenWords(const WrittenLine& words) override { benchmark::DoNotOptimize(words); }
};

class SilentSound : public EndSound {
 public:
  void PlayAndWait(const std::string&) override {}
};

class NullHistory : public ChallengeHistory {
 public:
  void Store(const FinishedChallenge& challenge) override { benchmark::DoNotOptimize(challenge); }
  bool DeleteUser(const std::string&) override { return true; }
};

struct BenchPorts {
  NullDisplay display;
  testing::FakeMenu menu;
  testing::FakeMessages messages;
  testing::FakeFileChooser fileChooser;
  SilentSound sound;
  testing::FakeClock clock;
  testing::FakeUserWatch users;
  NullHistory history;
  testing::FakeLessons lessons;
  testing::FakeRomajiKeys romaji;
  EnginePorts Ports() {
    return {display, menu, messages, fileChooser, sound, clock, users, history, lessons, romaji};
  }
};

// A start directory for one benchmark, removed after it.
class StartDir {
 public:
  StartDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~StartDir() { std::filesystem::remove_all(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// An engine ready to start a Vexla challenge of `target` characters on a
// random line, with enough history that the verdict runs the course test;
// its user's record file goes to `startDir`.
void MakeReady(PracticeEngine& engine, std::int16_t target, const StartDir& startDir) {
  engine.SetStartDir(startDir.Path());
  const std::string text = "asdfghjkl;qwertyuiopzxcvbnm,./";
  PracticeState ready = engine.State();
  std::copy(text.begin(), text.end(), ready.text.PracticeText.begin());
  ready.text.TextLength = static_cast<std::int16_t>(text.size());
  ready.text.TextLoaded = true;
  ready.statistics.CurrentUser = "bench";
  ready.options.TargetCount = target;
  ready.statistics.StatsTable[kCountRow][0] = 30;
  ready.statistics.StatsTable[kAverageRow][0] = 400;
  engine.Restore(ready);
  engine.MarkCourse(Course::Vexla);
}

std::uint8_t Expected(const PracticeEngine& engine) {
  return engine.Challenge().LineText[engine.Challenge().LinePos][0];
}

void BM_HitKeystroke(benchmark::State& state) {
  BenchPorts ports;
  PracticeEngine engine(ports.Ports());
  const StartDir dir;
  MakeReady(engine, 32767, dir);
  engine.WMChar(' ');
  for (auto _ : state) {
    engine.WMChar(Expected(engine));
    if (!engine.Challenge().Running) {
      state.PauseTiming();
      engine.WMChar(' ');
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_HitKeystroke);

void BM_WholeChallenge(benchmark::State& state) {
  BenchPorts ports;
  PracticeEngine engine(ports.Ports());
  const StartDir dir;
  MakeReady(engine, 40, dir);
  for (auto _ : state) {
    engine.WMChar(' ');
    for (int i = 0; i < 40; ++i) {
      engine.WMTimer();
      if (i % 10 == 0) engine.WMChar('X');  // a few misses along the way
      engine.WMChar(Expected(engine));
    }
    benchmark::DoNotOptimize(engine.Statistics().StatsTable[kTopTimeRow][0]);
  }
}
BENCHMARK(BM_WholeChallenge);

// What a finish adds by storing the record file: a whole-file replacement
// (write, fsync, rename) of 2040 bytes.
void BM_RecordFileAtFinish(benchmark::State& state) {
  BenchPorts ports;
  PracticeEngine engine(ports.Ports());
  const StartDir dir;
  MakeReady(engine, 40, dir);
  for (auto _ : state) {
    if (!engine.WriteRecordFile()) state.SkipWithError("record file not stored");
  }
}
BENCHMARK(BM_RecordFileAtFinish)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamoro

BENCHMARK_MAIN();
