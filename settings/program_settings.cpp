#include "settings/program_settings.h"

#include "engine/cp932.h"
#include "engine/decimal.h"
#include "settings/profile_file.h"
#include "settings/setting_keys.h"

namespace tamoro {
namespace {

struct CourseName {
  Course course;
  const char* name;
};

constexpr CourseName kCourseNames[] = {
    {Course::Vexla, "vexla"},
    {Course::Lidra, "lidra"},
    {Course::Qorin, "qorin"},
    {Course::Custom, "custom"},
};

// Any name but the three fixed courses' marks the custom course.
Course CourseNamed(const std::string& name) {
  for (const CourseName& c : kCourseNames) {
    if (name == c.name) return c.course;
  }
  return Course::Custom;
}

std::optional<std::string> NameOf(Course course) {
  for (const CourseName& c : kCourseNames) {
    if (c.course == course) return c.name;
  }
  return std::nullopt;
}

const char* FlagWord(std::int16_t flag) { return flag == 1 ? "check" : "uncheck"; }

void LoadKey(PracticeEngine& engine, const SettingKey& row) {
  std::string value;
  bool found = GetProfileValue(value, row.key, engine.ProfilePath);
  switch (row.kind) {
    case SettingKind::Flag:
      if (found) engine.*row.number = value == "check" ? 1 : 0;
      break;
    case SettingKind::Number:
      if (found) engine.*row.number = DecimalValue(value);
      break;
    case SettingKind::Text:
      engine.*row.text = !found             ? row.whenMissing
                         : row.maxBytes > 0 ? BoundedCopy(value, row.maxBytes)
                                            : value;
      break;
    case SettingKind::PracticeFile:
      engine.*row.text = found ? value : row.whenMissing;
      if (found) engine.OpenPracticeFile();
      break;
    case SettingKind::Course:
      if (found) engine.MarkCourse(CourseNamed(value));
      break;
  }
}

// The text stored for a key; nullopt when there is nothing to store.
std::optional<std::string> StoredValue(const PracticeEngine& engine, const SettingKey& row) {
  switch (row.kind) {
    case SettingKind::Flag:
      return FlagWord(engine.*row.number);
    case SettingKind::Number:
      return DecimalText(engine.*row.number);
    case SettingKind::Text:
    case SettingKind::PracticeFile:
      return engine.*row.text;
    case SettingKind::Course:
      return NameOf(engine.CurrentCourse());
  }
  return std::nullopt;
}

}  // namespace

SettingsLoad LoadSettings(PracticeEngine& engine, const std::string& currentDir,
                          std::string_view pathVariable) {
  std::optional<std::string> profile = FindProfile(currentDir, pathVariable);
  if (!profile) {
    engine.Ports().messages.Show(Sjis("ZANPEL.INIが見つかりません。"));
    return SettingsLoad::ProfileMissing;
  }
  engine.ProfilePath = *profile;
  for (const SettingKey& row : SettingKeys()) LoadKey(engine, row);
  return SettingsLoad::Loaded;
}

// The keys of one close, in table order; a key the file has no line for is
// silently not stored.
ProfileEdits SettingsEdits(const PracticeEngine& engine) {
  ProfileEdits edits;
  for (const SettingKey& row : SettingKeys()) {
    if (!row.alwaysWritten && engine.SaveOnExit != 1) continue;
    std::optional<std::string> value = StoredValue(engine, row);
    if (value) edits.push_back({row.key, *value});
  }
  return edits;
}

// One replacement of the profile for all keys, so that a kill during the
// save leaves the old settings or the new, never some of each.
void SaveSettings(PracticeEngine& engine) {
  PutProfileValues(SettingsEdits(engine), engine.ProfilePath);
}

}  // namespace tamoro
