// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests on a profile file in a temporary directory, with an engine on fakes
// whose start directory is the same directory.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {

// Whether a rewrite left its temporary file behind in `dir`.
inline bool TemporaryLeft(const TempDir& dir) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(dir.File("tmp.$$$"), ignored));
}

// The lines as a rewritten profile holds them, each ended by CR LF.
inline std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

class ProfileTest : public EngineTest {
 protected:
  // Writes ZANPEL.INI and points ProfilePath at it.
  void WriteProfile(const std::string& bytes) {
    testing::Arrange(
        engine, [&](PracticeState& s) { s.paths.ProfilePath = dir.Write("ZANPEL.INI", bytes); });
  }
  std::string Profile() const { return TempDir::Read(engine.Paths().ProfilePath); }
};

}  // namespace tamoro::testing
