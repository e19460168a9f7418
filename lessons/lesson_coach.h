// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons as the engine asks for them: each user's choice of path and
// target, and the texts made from the user's recent challenges, with what
// the teacher says about them. The coach reads and keeps through one port
// (the records) and asks the user through another (the asker), so it holds
// no window code. The word list is read at the first text, never at start;
// a list that cannot be read is told once, and no lesson text is made.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/ports.h"
#include "lessons/lesson_choice.h"
#include "lessons/lesson_planner.h"

namespace tamoro::lessons {

// How many of the user's latest challenges the lessons judge the keys on.
// A lesson line of 20 keystrokes spreads over all the keys unlocked, so at
// the last kana step (58 keys) a key gets about a third of a keystroke a
// challenge: 1,000 challenges hold some 340 keystrokes of each key, enough
// for the rule's window of 50 several times over, so that a key known is
// not forgotten only because the challenges that showed it dropped out of
// the ones read. At 100 the rule lost even keys typed better than the
// target and the path could not be finished.
inline constexpr int kJudgedChallenges = 1000;

// What the lessons read from and keep in the history.
class LessonRecords {
 public:
  virtual ~LessonRecords() = default;
  // Each key's figures in the user's latest kJudgedChallenges challenges,
  // newest first.
  virtual KeyHistories RecentFigures(const std::string& user) = 0;
  // The user's kept choice; nullopt when none is kept or it cannot be read.
  virtual std::optional<LessonChoice> StoredChoice(const std::string& user) = 0;
  // Keeps the user's choice; false when it could not be kept.
  virtual bool StoreChoice(const std::string& user, const LessonChoice& choice) = 0;
};

// Where the user stands with a choice: code page 932 lines.
using LessonStandingText = std::function<std::string(const LessonChoice& choice)>;

// How the coach asks the user and tells them what went wrong.
class LessonAsker {
 public:
  virtual ~LessonAsker() = default;
  // Offers `choice` (changed in place) with where the user stands; true
  // when the user took it, false when they cancelled.
  virtual bool AskChoice(LessonChoice& choice, const LessonStandingText& standing) = 0;
  // Tells the user `message`, code page 932, in a message box.
  virtual void Tell(const std::string& message) = 0;
};

// The keys of a user's lesson as the keyboard window marks them.
struct LessonKeys {
  std::string unlocked;  // every key unlocked so far, path order
  std::string added;     // the current step's keys
  friend bool operator==(const LessonKeys&, const LessonKeys&) = default;
};

class LessonCoach : public LessonTexts {
 public:
  // `wordListPath` is asked for the word list's path at the first text.
  LessonCoach(LessonRecords& records, LessonAsker& asker,
              std::function<std::string()> wordListPath);

  std::optional<Lesson> Choose(const std::string& user, int count) override;
  std::optional<Lesson> Next(const std::string& user, int count) override;

  // The keys of the text last made for `user` on the path chosen; nullopt
  // before one was made this session.
  std::optional<LessonKeys> KeysInForce(const std::string& user);

 private:
  LessonChoice ChoiceOf(const std::string& user);
  void KeepChoice(const std::string& user, const LessonChoice& choice);
  std::optional<LessonPlan> Plan(const LessonChoice& choice, const KeyHistories& figures,
                                 int count);

  LessonRecords& records_;
  LessonAsker& asker_;
  std::function<std::string()> wordListPath_;
  std::optional<LessonPlanner> planner_;
  // The choices the history could not keep, by user: they hold for the session.
  std::map<std::string, LessonChoice> unstored_;
  // Where each user stood when their lesson's text was last made, by user
  // and path: what the teacher's remark after the next finish goes from.
  std::map<std::pair<std::string, LessonPath>, std::optional<LessonProgress>> last_;
  bool toldNoList_ = false;
};

}  // namespace tamoro::lessons
