// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice_engine.h"

namespace tamoro {

// Every value first: loading the practice file shows the caption with the
// user, and marking the course changes only the menu (and the caption, for
// the lessons).
void PracticeEngine::ApplyStoredSettings(const StoredSettings& settings) {
  options_.SaveOnExit = settings.SaveOnExit;
  options_.FileFilter = settings.FileFilter;
  SetCurrentUser(settings.CurrentUser);
  paths_.PracticePath = settings.PracticePath.value_or(std::string());
  options_.TargetCount = settings.TargetCount;
  options_.RandomOrder = settings.RandomOrder;
  options_.CustomCount = settings.CustomCount;
  options_.CustomRandom = settings.CustomRandom;
  if (settings.PracticePath) OpenPracticeFile();
  if (settings.course) MarkCourse(*settings.course);
}

StoredSettings PracticeEngine::SettingsToStore() const {
  const Course course = CurrentCourse();
  return {options_.SaveOnExit,
          options_.FileFilter,
          statistics_.CurrentUser,
          paths_.PracticePath,
          options_.TargetCount,
          options_.RandomOrder,
          options_.CustomCount,
          options_.CustomRandom,
          course == Course::None ? std::nullopt : std::optional<Course>(course)};
}

}  // namespace tamoro
