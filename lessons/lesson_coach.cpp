// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lesson_coach.h"

#include "base/cp932.h"
#include "lessons/standing.h"
#include "lessons/teacher_remark.h"
#include "lessons/written_lines.h"

namespace tamoro::lessons {
namespace {

// A romaji lesson shows its words in kana, to be typed in romaji; every
// lesson shows them as they are written above its lines.
LessonTexts::Lesson LessonOf(LessonPath path, LessonPlan& plan, std::string remark,
                             LessonPlanner& planner) {
  std::vector<WrittenLine> written = WrittenLinesOf(
      plan.text, [&planner](std::string_view kana) { return planner.WrittenOf(kana); });
  return {std::move(plan.text), std::move(remark), path == LessonPath::Romaji, std::move(written)};
}

}  // namespace

LessonCoach::LessonCoach(LessonRecords& records, LessonAsker& asker,
                         std::function<std::string()> wordListPath)
    : records_(records), asker_(asker), wordListPath_(std::move(wordListPath)) {}

// The kept choice is read each time it is needed, one row of the history,
// so that a user deleted or registered again starts from the preselection.
LessonChoice LessonCoach::ChoiceOf(const std::string& user) {
  if (const auto held = unstored_.find(user); held != unstored_.end()) return held->second;
  return records_.StoredChoice(user).value_or(LessonChoice{});
}

std::optional<LessonPlan> LessonCoach::Plan(const LessonChoice& choice, const KeyHistories& figures,
                                            int count) {
  if (!planner_) planner_.emplace(wordListPath_());
  std::optional<LessonPlan> plan =
      planner_->Plan(choice.path, KnownRule{.targetTenths = choice.targetTenths}, figures, count);
  if (!plan && !toldNoList_) {
    toldNoList_ = true;
    asker_.Tell(Sjis("レッスンの単語ファイルを読み込めませんでした。"));
  }
  return plan;
}

// A choice the history cannot keep is held here until the program ends.
void LessonCoach::KeepChoice(const std::string& user, const LessonChoice& choice) {
  if (records_.StoreChoice(user, choice)) {
    unstored_.erase(user);
  } else {
    unstored_[user] = choice;
  }
}

std::optional<LessonTexts::Lesson> LessonCoach::Choose(const std::string& user, int count) {
  const LessonChoice before = ChoiceOf(user);
  LessonChoice choice = before;
  const KeyHistories figures = records_.RecentFigures(user);
  auto standing = [&figures](const LessonChoice& shown) {
    return StandingText(
        StandingOf(shown.path, figures, KnownRule{.targetTenths = shown.targetTenths}));
  };
  if (!asker_.AskChoice(choice, standing)) return std::nullopt;
  if (choice != before) KeepChoice(user, choice);
  std::optional<LessonPlan> plan = Plan(choice, figures, count);
  if (!plan) return std::nullopt;
  last_[{user, choice.path}] = plan->progress;
  return LessonOf(choice.path, *plan, "", *planner_);
}

std::optional<LessonTexts::Lesson> LessonCoach::Next(const std::string& user, int count) {
  const LessonChoice choice = ChoiceOf(user);
  const KeyHistories figures = records_.RecentFigures(user);
  std::optional<LessonPlan> plan = Plan(choice, figures, count);
  if (!plan) return std::nullopt;
  std::optional<LessonProgress>& last = last_[{user, choice.path}];
  const std::string remark = TeacherRemark(choice.path, last, plan->progress, figures,
                                           KnownRule{.targetTenths = choice.targetTenths});
  last = plan->progress;
  return LessonOf(choice.path, *plan, remark, *planner_);
}

std::optional<LessonKeys> LessonCoach::KeysInForce(const std::string& user) {
  const LessonPath path = ChoiceOf(user).path;
  const auto last = last_.find({user, path});
  if (last == last_.end() || !last->second) return std::nullopt;
  const LessonProgress& progress = *last->second;
  return LessonKeys{progress.unlockedKeys, PathSteps(path)[progress.step - 1]};
}

}  // namespace tamoro::lessons
