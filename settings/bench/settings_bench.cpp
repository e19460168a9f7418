// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the profile file: one read, one safe rewrite (synced to disk),
// the settings stored at close and a compaction of the user list; and the
// start-up read and the close of a profile far above the size bound (a
// sparse file of 2 GiB), which must stay as short as for a small one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"
#include "settings/profile_file.h"
#include "settings/program_settings.h"
#include "settings/user_registry.h"

namespace tamoro {
namespace {

// The profile as installed, with three users, in a directory of its own.
class BenchProfile {
 public:
  BenchProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamoro-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    path_ = dir_ + "/ZANPEL.INI";
    std::ofstream(path_, std::ios::binary)
        << "endsave=check\r\nkakutyousi=*.*\r\nlastuser=a\r\nlastfile=\r\nlastcount=40\r\n"
           "lastrandom=check\r\nsetlastcount=20\r\nsetlastrandom=check\r\ncourse=vexla\r\n"
           "usercount=4\r\nuser1=a\r\nuser2=b\r\nuser3=c\r\nuser4=\r\nuser5=\r\nuser6=\r\n"
           "user7=\r\nuser8=\r\nuser9=\r\nuser10=\r\n";
  }
  ~BenchProfile() { std::filesystem::remove_all(dir_); }
  void GrowSparse(off_t size) const {
    if (::truncate(path_.c_str(), size) != 0) std::abort();
  }
  const std::string& Path() const { return path_; }

 private:
  std::string dir_, path_;
};

void BM_GetLastKey(benchmark::State& state) {
  BenchProfile profile;
  std::string value;
  for (auto _ : state) benchmark::DoNotOptimize(GetProfileValue(value, "user10", profile.Path()));
}
BENCHMARK(BM_GetLastKey);

void BM_PutOneKey(benchmark::State& state) {
  BenchProfile profile;
  for (auto _ : state) benchmark::DoNotOptimize(PutProfileValue("lastuser", "b", profile.Path()));
}
BENCHMARK(BM_PutOneKey)->Unit(benchmark::kMillisecond);

void BM_SaveSettingsAtClose(benchmark::State& state) {
  BenchProfile profile;
  testing::FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  testing::Arrange(engine, [&](PracticeState& s) { s.paths.ProfilePath = profile.Path(); });
  engine.MarkCourse(Course::Lidra);
  for (auto _ : state) SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
}
BENCHMARK(BM_SaveSettingsAtClose)->Unit(benchmark::kMillisecond);

void BM_LoadAndSaveHugeProfile(benchmark::State& state) {
  BenchProfile profile;
  profile.GrowSparse(off_t{2} << 30);
  testing::FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  testing::Arrange(engine, [&](PracticeState& s) { s.paths.ProfilePath = profile.Path(); });
  for (auto _ : state) {
    engine.ApplyStoredSettings(ReadStoredSettings(profile.Path(), engine.SettingsToStore()));
    SaveSettings(engine.SettingsToStore(), profile.Path());
  }
}
BENCHMARK(BM_LoadAndSaveHugeProfile)->Unit(benchmark::kMillisecond);

void BM_CompactUsers(benchmark::State& state) {
  BenchProfile profile;
  for (auto _ : state) CompactUsers(profile.Path());
}
BENCHMARK(BM_CompactUsers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamoro

BENCHMARK_MAIN();
