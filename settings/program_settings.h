// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The state kept in the profile file between runs: the last user, practice
// file and course, the counts and orders, the file pattern and endsave.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/store_outcome.h"
#include "engine/practice_engine.h"
#include "settings/profile_text.h"

namespace tamoro {

// Looks for "ZANPEL.INI" in `currentDir`, then in each directory of
// `pathVariable` (colon-separated, as PATH) in order.
std::optional<std::string> FindProfile(const std::string& currentDir,
                                       std::string_view pathVariable);

enum class SettingsLoad { Loaded, ProfileMissing };

// What loading the settings did, and the warning for the window to show
// (code page 932, "" for none).
struct SettingsLoadResult {
  SettingsLoad outcome = SettingsLoad::Loaded;
  std::string warning;
};

// The settings the profile holds, each key read in table order. A missing
// flag or number keeps its value in `settings`; a missing text takes the
// table's default; a missing practice file or course gives nullopt.
StoredSettings ReadStoredSettings(const std::string& profilePath, StoredSettings settings);

// Finds the profile and has the engine apply the settings read from it,
// which loads the last practice file and marks the last course. Without a
// profile it answers ProfileMissing with the warning "ZANPEL.INIが見つかりま
// せん。": the caller shows it and ends the program with exit code 0,
// writing nothing.
SettingsLoadResult LoadSettings(PracticeEngine& engine, const std::string& currentDir,
                                std::string_view pathVariable);

// The edits of a close: endsave, and every other setting when SaveOnExit is 1.
ProfileEdits SettingsEdits(const StoredSettings& settings);

// Writes SettingsEdits to the profile in one replacement; the outcome says
// why when the profile could not be stored.
StoreOutcome SaveSettings(const StoredSettings& settings, const std::string& profilePath);

}  // namespace tamoro
