// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice engine on fakes, with a temporary start directory that is
// removed again at the end of each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/practice_engine.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"

namespace tamoro::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamoro-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string file = File(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The names in `directory`, sorted; links and all.
  static std::vector<std::string> Entries(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Entries() const { return Entries(path_); }

 private:
  std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(fakes.Ports()) { engine.SetStartDir(dir.path().string()); }

  // Makes the engine ready for a challenge on `text` in text order.
  void LoadText(const std::string& text, std::int16_t target) {
    testing::Arrange(engine, [&](PracticeState& s) {
      s.statistics.CurrentUser = "user";
      s.paths.PracticePath = dir.Write("practice.txt", text);
    });
    engine.OpenPracticeFile();
    testing::Arrange(engine, [&](PracticeState& s) {
      s.options.TargetCount = target;
      s.options.RandomOrder = 0;
    });
  }

  // Types the expected characters of the line on display.
  void TypeCorrectly(int count) {
    for (int i = 0; i < count; ++i)
      engine.WMChar(engine.Challenge().LineText[engine.Challenge().LinePos][0]);
  }

  TempDir dir;
  FakePorts fakes;
  PracticeEngine engine;
};

}  // namespace tamoro::testing
