// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lesson_planner.h"

#include "lessons/kana_lines.h"
#include "lessons/romaji_rules.h"

namespace tamoro::lessons {

// Turns a learner's key histories into a lesson: Plan works out the progress on the path, DemandOf
// turns that into what the lines must hold, and the path's generator fills the lines from the word
// list. The first Plan reads the list and builds the generators that later calls reuse. WrittenOf
// looks kana up in a map built from the same list, so it echoes its input until a Plan has read
// one.
LineDemand DemandOf(LessonPath path, const LessonProgress& progress) {
  // Steps count from 1 and are not clamped here, so progress.step must lie within the path: step 3
  // of the kana path takes index 2, ﾄﾘ.
  LineDemand demand{progress.unlockedKeys, PathSteps(path)[progress.step - 1], {}, progress.weakest,
                    progress.weakestKnown, progress.weakestKnownBehind};
  for (char k : progress.unlockedKeys) {
    if (progress.knownKeys.find(k) == std::string::npos) demand.learningKeys += k;
  }
  return demand;
}

LessonPlanner::LessonPlanner(std::string wordListPath)
    : wordListPath_(std::move(wordListPath)), random_(std::random_device{}()) {}

// The romaji path's words are chosen by their letters, in lines enough to
// spell the kana the count asks for.
std::optional<LessonPlan> LessonPlanner::Plan(LessonPath path, const KnownRule& rule,
                                              const KeyHistories& histories, int count) {
  if (!read_) {
    // Set before the read, so that a failed read is not tried again.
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
  const LineDemand demand = DemandOf(path, plan.progress);
  if (path == LessonPath::Romaji) {
    // These rooms do not depend on count, which counts kana, not letters; KanaLinesOfRomaji
    // applies it after the conversion.
    const std::vector<LineRoom> rooms = RomajiLetterRooms();
    plan.text = KanaLinesOfRomaji(LessonText(generator.Generate(demand, rooms, random_), rooms),
                                  plan.progress.unlockedKeys, count);
  } else {
    const std::vector<LineRoom> rooms = LineRooms(count);
    plan.text = LessonText(generator.Generate(demand, rooms, random_), rooms);
  }
  return plan;
}

// The romaji path's words by the kana they spell, where the kana path has
// not listed them.
std::string LessonPlanner::WrittenOf(std::string_view kana) {
  if (list_ && written_.empty()) {
    const PathWords& kanaWords = list_->Of(LessonPath::Kana);
    for (std::size_t i = 0; i < kanaWords.size(); ++i) {
      // emplace keeps the first entry for a kana, so earlier words win over later ones and this
      // loop must run before the romaji one.
      written_.emplace(std::string(kanaWords.Word(i)), std::string(kanaWords.Written(i)));
    }
    const PathWords& romajiWords = list_->Of(LessonPath::Romaji);
    for (std::size_t i = 0; i < romajiWords.size(); ++i) {
      if (const std::optional<std::string> k = KanaOfRomaji(romajiWords.Word(i))) {
        written_.emplace(*k, std::string(romajiWords.Written(i)));
      }
    }
  }
  const auto found = written_.find(std::string(kana));
  return found == written_.end() ? std::string(kana) : found->second;
}

}  // namespace tamoro::lessons
