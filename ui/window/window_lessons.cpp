// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/window_lessons.h"

#include <cstdio>

#include "base/cp932.h"

namespace tamoro {

WindowLessons::WindowLessons(QWidget* owner, MessageBoxes& messages,
                             std::function<std::string()> wordListPath, RecentFigures recentFigures)
    : owner_(owner),
      messages_(messages),
      wordListPath_(std::move(wordListPath)),
      recentFigures_(std::move(recentFigures)) {}

std::optional<lessons::LessonPlan> WindowLessons::Plan(const std::string& user) {
  if (!planner_) planner_.emplace(wordListPath_());
  const LessonChoice& choice = choices_[user];
  std::optional<lessons::LessonPlan> plan = planner_->Plan(
      choice.path, lessons::KnownRule{.targetTenths = choice.targetTenths}, recentFigures_(user));
  if (!plan && !toldNoList_) {
    toldNoList_ = true;
    messages_.Show(Sjis("レッスンの単語ファイルを読み込めませんでした。"));
  }
  return plan;
}

std::optional<std::string> WindowLessons::Choose(const std::string& user) {
  LessonChoice choice = choices_[user];
  if (!RunLessonDialog(owner_, messages_, choice)) return std::nullopt;
  choices_[user] = choice;
  std::optional<lessons::LessonPlan> plan = Plan(user);
  if (!plan) return std::nullopt;
  steps_[{user, choice.path}] = plan->progress.step;
  return plan->text;
}

std::optional<LessonTexts::Lesson> WindowLessons::Next(const std::string& user) {
  std::optional<lessons::LessonPlan> plan = Plan(user);
  if (!plan) return std::nullopt;
  const lessons::LessonPath path = choices_[user].path;
  const auto [step, first] = steps_.try_emplace({user, path}, plan->progress.step);
  const std::string added = lessons::KeysAdded(path, step->second, plan->progress.step);
  step->second = plan->progress.step;
  return Lesson{plan->text, first || added.empty() ? "" : lessons::KeysAddedMessage(added)};
}

lessons::KeyHistories RecentFiguresIn(StartDirectoryHistory& history, const std::string& user) {
  // Enough challenges for the last 50 keystrokes of a key that occurs once
  // or twice a challenge.
  constexpr int kRecentChallenges = 100;
  lessons::KeyHistories figures;
  HistoryStore* store = history.Opened();
  if (store == nullptr) return figures;
  try {
    for (const auto& [code, challenges] : store->RecentKeys(user, kRecentChallenges)) {
      std::vector<KeyFigures>& key = figures[code];
      for (const ChallengeKeyFigures& c : challenges) key.push_back(c.figures);
    }
  } catch (const HistoryError& error) {
    std::fprintf(stderr, "Tamoro: %s\n", error.what());
    figures.clear();
  }
  return figures;
}

}  // namespace tamoro
