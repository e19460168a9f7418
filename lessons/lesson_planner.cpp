// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lesson_planner.h"

namespace tamoro::lessons {

LineDemand DemandOf(LessonPath path, const LessonProgress& progress) {
  LineDemand demand{progress.unlockedKeys,
                    PathSteps(path)[progress.step - 1],
                    {},
                    progress.weakest,
                    progress.weakestKnown};
  for (char k : progress.unlockedKeys) {
    if (progress.knownKeys.find(k) == std::string::npos) demand.learningKeys += k;
  }
  return demand;
}

LessonPlanner::LessonPlanner(std::string wordListPath)
    : wordListPath_(std::move(wordListPath)), random_(std::random_device{}()) {}

std::optional<LessonPlan> LessonPlanner::Plan(LessonPath path, const KnownRule& rule,
                                              const KeyHistories& histories) {
  if (!read_) {
    read_ = true;
    list_ = ReadWordList(wordListPath_);
    if (list_) {
      for (const PathRow& row : Paths())
        generators_.emplace(row.path, TextGenerator(row.path, list_->Of(row.path)));
    }
  }
  if (!list_) return std::nullopt;
  LessonPlan plan{ProgressOf(path, histories, rule), {}};
  TextGenerator& generator = generators_.at(path);
  plan.text = LessonText(generator.Generate(DemandOf(path, plan.progress), random_));
  return plan;
}

}  // namespace tamoro::lessons
