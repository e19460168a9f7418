// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/program_settings.h"

#include "base/cp932.h"
#include "base/decimal.h"
#include "settings/profile_file.h"
#include "settings/setting_keys.h"

namespace tamoro {
namespace {

// Any name but those of the table marks the custom course.
Course CourseNamed(const std::string& name) {
  const CourseRow* row = CourseRowNamed(name);
  return row ? row->course : Course::Custom;
}

// The value of course= for `course`; nullopt when none is marked.
std::optional<std::string> StoredCourseName(std::optional<Course> course) {
  const CourseRow* row = course ? CourseRowOf(*course) : nullptr;
  return row ? std::optional<std::string>(row->storedName) : std::nullopt;
}

const char* FlagWord(std::int16_t flag) { return flag == 1 ? "check" : "uncheck"; }

void ReadKey(StoredSettings& settings, const SettingKey& row, const std::string& profilePath) {
  std::string value;
  bool found = GetProfileValue(value, row.key, profilePath);
  switch (row.kind) {
    case SettingKind::Flag:
      if (found) settings.*row.number = value == "check" ? 1 : 0;
      break;
    case SettingKind::Number:
      if (found) settings.*row.number = DecimalValue(value);
      break;
    case SettingKind::Text:
      settings.*row.text = !found             ? row.whenMissing
                           : row.maxBytes > 0 ? BoundedCopy(value, row.maxBytes)
                                              : value;
      break;
    case SettingKind::PracticeFile:
      settings.PracticePath = found ? std::optional<std::string>(value) : std::nullopt;
      break;
    case SettingKind::Course:
      settings.course = found ? std::optional<Course>(CourseNamed(value)) : std::nullopt;
      break;
  }
}

// The text stored for a key; nullopt when there is nothing to store.
std::optional<std::string> StoredValue(const StoredSettings& settings, const SettingKey& row) {
  switch (row.kind) {
    case SettingKind::Flag:
      return FlagWord(settings.*row.number);
    case SettingKind::Number:
      return DecimalText(settings.*row.number);
    case SettingKind::Text:
      return settings.*row.text;
    case SettingKind::PracticeFile:
      return settings.PracticePath;
    case SettingKind::Course:
      return StoredCourseName(settings.course);
  }
  return std::nullopt;
}

}  // namespace

StoredSettings ReadStoredSettings(const std::string& profilePath, StoredSettings settings) {
  for (const SettingKey& row : SettingKeys()) ReadKey(settings, row, profilePath);
  return settings;
}

// A key missing from the profile leaves a flag or a number as the engine
// has it.
SettingsLoadResult LoadSettings(PracticeEngine& engine, const std::string& currentDir,
                                std::string_view pathVariable) {
  std::optional<std::string> profile = FindProfile(currentDir, pathVariable);
  if (!profile) return {SettingsLoad::ProfileMissing, Sjis("ZANPEL.INIが見つかりません。")};
  engine.SetProfilePath(*profile);
  engine.ApplyStoredSettings(ReadStoredSettings(*profile, engine.SettingsToStore()));
  return {};
}

// The keys of one close, in table order; a key the file has no line for is
// silently not stored.
ProfileEdits SettingsEdits(const StoredSettings& settings) {
  ProfileEdits edits;
  for (const SettingKey& row : SettingKeys()) {
    if (!row.alwaysWritten && settings.SaveOnExit != 1) continue;
    std::optional<std::string> value = StoredValue(settings, row);
    if (value) edits.push_back({row.key, *value});
  }
  return edits;
}

// One replacement of the profile for all keys, so that a kill during the
// save leaves the old settings or the new, never some of each.
StoreOutcome SaveSettings(const StoredSettings& settings, const std::string& profilePath) {
  return PutProfileValues(SettingsEdits(settings), profilePath).outcome;
}

}  // namespace tamoro
