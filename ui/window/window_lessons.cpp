// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/window_lessons.h"

#include "base/cp932.h"
#include "lessons/standing.h"

namespace tamoro {

WindowLessons::WindowLessons(QWidget* owner, MessageBoxes& messages,
                             std::function<std::string()> wordListPath, LessonRecords& records)
    : owner_(owner),
      messages_(messages),
      wordListPath_(std::move(wordListPath)),
      records_(records) {}

// The kept choice is read each time it is needed, one row of the history,
// so that a user deleted or registered again starts from the preselection.
LessonChoice WindowLessons::ChoiceOf(const std::string& user) {
  // A held choice wins over the history, which may still have an older one from before the failed
  // store.
  if (const auto held = unstored_.find(user); held != unstored_.end()) return held->second;
  return records_.StoredChoice(user).value_or(LessonChoice{});
}

std::optional<lessons::LessonPlan> WindowLessons::Plan(const LessonChoice& choice,
                                                       const lessons::KeyHistories& figures) {
  // The path is asked for once; the planner built here then serves each later text, for all users.
  if (!planner_) planner_.emplace(wordListPath_());
  std::optional<lessons::LessonPlan> plan =
      planner_->Plan(choice.path, lessons::KnownRule{.targetTenths = choice.targetTenths}, figures);
  // The flag is shared by all users and set before the box opens; later failures return nullopt
  // without a message.
  if (!plan && !toldNoList_) {
    toldNoList_ = true;
    messages_.Show(Sjis("レッスンの単語ファイルを読み込めませんでした。"));
  }
  return plan;
}

// A choice the history cannot keep is held here until the program ends.
void WindowLessons::KeepChoice(const std::string& user, const LessonChoice& choice) {
  if (records_.StoreChoice(user, choice)) {
    // Otherwise ChoiceOf would go on returning the older held choice instead of the one just
    // stored.
    unstored_.erase(user);
  } else {
    unstored_[user] = choice;
  }
}

std::optional<std::string> WindowLessons::Choose(const std::string& user) {
  const LessonChoice before = ChoiceOf(user);
  LessonChoice choice = before;
  const lessons::KeyHistories figures = records_.RecentFigures(user);
  // Works out the standing for whichever choice it is given from figures read once; it refers to
  // that local, so it must not be used after Choose returns.
  auto standing = [&figures](const LessonChoice& shown) {
    return lessons::StandingText(lessons::StandingOf(
        shown.path, figures, lessons::KnownRule{.targetTenths = shown.targetTenths}));
  };
  if (!RunLessonDialog(owner_, messages_, choice, standing)) return std::nullopt;
  // Kept before the text is planned, so the new choice stands even when no plan can be made and
  // nullopt is returned.
  if (choice != before) KeepChoice(user, choice);
  std::optional<lessons::LessonPlan> plan = Plan(choice, figures);
  if (!plan) return std::nullopt;
  // Overwrites any earlier step, so Next announces only keys added since this text.
  steps_[{user, choice.path}] = plan->progress.step;
  return plan->text;
}

std::optional<LessonTexts::Lesson> WindowLessons::Next(const std::string& user) {
  const LessonChoice choice = ChoiceOf(user);
  std::optional<lessons::LessonPlan> plan = Plan(choice, records_.RecentFigures(user));
  if (!plan) return std::nullopt;
  // An existing entry is left untouched: with 3 noted and a plan at step 5, KeysAdded compares 3
  // with 5, and only then is 5 noted. A new entry starts at the plan's own step, and no message is
  // given.
  const auto [step, first] = steps_.try_emplace({user, choice.path}, plan->progress.step);
  const std::string added = lessons::KeysAdded(choice.path, step->second, plan->progress.step);
  step->second = plan->progress.step;
  return Lesson{plan->text, first || added.empty() ? "" : lessons::KeysAddedMessage(added)};
}

}  // namespace tamoro
