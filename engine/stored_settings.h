// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings a profile keeps between runs, as one value: reading the
// profile gives one that the engine applies, and the engine gives one for
// a save to write. Texts are code page 932 bytes, paths file-system bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/course.h"

namespace tamoro {

struct StoredSettings {
  std::int16_t SaveOnExit = 1;
  std::string FileFilter;
  std::string CurrentUser;
  // The practice file; applying a value loads it. nullopt: none is named,
  // and the engine then has no practice path.
  std::optional<std::string> PracticePath;
  std::int16_t TargetCount = 0;
  std::int16_t RandomOrder = 1;
  std::string CustomCount;
  std::int16_t CustomRandom = 1;
  // The course in force; nullopt: applying it leaves the course as it is,
  // and none is in force to be stored.
  std::optional<Course> course;
};

}  // namespace tamoro
