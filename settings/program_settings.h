// The state kept in the profile file between runs: the last user, practice
// file and course, the counts and orders, the file pattern and endsave.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/practice_engine.h"
#include "settings/profile_file.h"

namespace tamoro {

// Looks for "ZANPEL.INI" in `currentDir`, then in each directory of
// `pathVariable` (colon-separated, as PATH) in order.
std::optional<std::string> FindProfile(const std::string& currentDir,
                                       std::string_view pathVariable);

enum class SettingsLoad { Loaded, ProfileMissing };

// Finds the profile and reads every setting into the engine, loading the last
// practice file and marking the last course. Without a profile it shows
// "ZANPEL.INIが見つかりません。" and answers ProfileMissing: the caller then
// ends the program with exit code 0, writing nothing.
SettingsLoad LoadSettings(PracticeEngine& engine, const std::string& currentDir,
                          std::string_view pathVariable);

// The edits of a close: endsave, and every other setting when SaveOnExit is 1.
ProfileEdits SettingsEdits(const PracticeEngine& engine);

// Writes SettingsEdits to the profile in one replacement.
void SaveSettings(PracticeEngine& engine);

}  // namespace tamoro
