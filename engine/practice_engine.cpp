// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice_engine.h"

namespace tamoro {

// Takes in what the engine is given from outside: its ports, paths, options, the current user, or
// a whole state at once. The setters store values as they come; Restore also corrects the
// positions, since FillLine indexes the text buffer with TextPos.
PracticeEngine::PracticeEngine(const EnginePorts& ports) : ports_(ports) { ClearStatsTable(); }

void PracticeEngine::SetStartDir(const std::string& startDir) { paths_.StartDir = startDir; }

void PracticeEngine::SetProfilePath(const std::string& profilePath) {
  paths_.ProfilePath = profilePath;
}

void PracticeEngine::SetOptions(std::int16_t saveOnExit, const std::string& fileFilter) {
  options_.SaveOnExit = saveOnExit;
  options_.FileFilter = fileFilter;
}

// A lesson text is made for one user: another user's lesson is made anew.
void PracticeEngine::SetCurrentUser(const std::string& name) {
  // Choosing the same user again keeps the lesson text and sends no notice.
  if (name == statistics_.CurrentUser) return;
  statistics_.CurrentUser = name;
  text_.HoldsLesson = false;
  Ports().users.CurrentUserChanged();
}

void PracticeEngine::Restore(const PracticeState& state) {
  challenge_ = state.challenge;
  text_ = state.text;
  options_ = state.options;
  statistics_ = state.statistics;
  paths_ = state.paths;
  if (challenge_.LinePos < 0 || challenge_.LinePos >= kLineCells) challenge_.LinePos = 0;
  if (text_.TextPos < 0 || text_.TextPos >= kPracticeTextSize) text_.TextPos = 0;
  // A length of 100 is kept because it counts characters, while a TextPos of 100 becomes 0 because
  // it is an index.
  if (text_.TextLength < 0 || text_.TextLength > kPracticeTextSize) text_.TextLength = 0;
  MarkCourse(options_.CurrentCourse);
}

}  // namespace tamoro
