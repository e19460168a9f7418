// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/cp932.h"
#include "engine/practice_engine.h"

namespace tamoro {

// A lesson's text is made for it: while the lessons are the course in
// force, the caption names them instead of the practice file opened last.
void PracticeEngine::UpdateTitle() {
  static const std::string kBefore = Sjis("Tamoro-");
  static const std::string kLesson = Sjis("Tamoro-レッスン");
  static const std::string kNoUser = Sjis("未登録");
  const std::string& user = statistics_.CurrentUser.empty() ? kNoUser : statistics_.CurrentUser;
  if (options_.CurrentCourse == Course::Lesson) {
    Ports().display.SetCaption(kLesson, "", " [" + user + "]");
  } else {
    Ports().display.SetCaption(kBefore, paths_.PracticePath, " [" + user + "]");
  }
}

void PracticeEngine::ShowUserReady() {
  static const std::string kNoChallenge = "No Challenge";
  static const std::string kStart = Sjis("スペースキーでタイプ開始です。");
  UpdateTitle();
  Ports().display.SetMissText(kNoChallenge);
  Ports().display.SetTimeText(kNoChallenge);
  Ports().display.SetMessageText(kStart);
}

}  // namespace tamoro
