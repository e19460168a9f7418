// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history/history_lesson_records.h"

namespace tamoro {
namespace {

// A kept choice this program can follow: a path it knows and a target the
// dialog takes.
std::optional<lessons::LessonChoice> UsableChoice(const StoredLessonChoice& kept) {
  const std::optional<lessons::LessonPath> path = lessons::PathNamed(kept.path);
  if (!path || kept.targetTenths < lessons::kShortestTargetTenths ||
      kept.targetTenths > lessons::kLongestTargetTenths) {
    return std::nullopt;
  }
  return lessons::LessonChoice{*path, kept.targetTenths};
}

}  // namespace

HistoryLessonRecords::HistoryLessonRecords(StartDirectoryHistory& history) : history_(history) {}

// None when the history cannot be read (the lessons then start again from
// the first step).
lessons::KeyHistories HistoryLessonRecords::RecentFigures(const std::string& user) {
  lessons::KeyHistories figures;
  if (!history_.Use("recent figures not read", [&](const HistoryStore& store) {
        for (const auto& [code, challenges] : store.RecentKeys(user, lessons::kJudgedChallenges)) {
          std::vector<KeyFigures>& key = figures[code];
          for (const ChallengeKeyFigures& c : challenges) key.push_back(c.figures);
        }
      })) {
    figures.clear();
  }
  return figures;
}

// Without a user (none registered yet) the history keeps no choice: one
// made then holds for the session only.
std::optional<lessons::LessonChoice> HistoryLessonRecords::StoredChoice(const std::string& user) {
  if (user.empty()) return std::nullopt;
  std::optional<StoredLessonChoice> kept;
  history_.Use("lesson choice not read",
               [&](const HistoryStore& store) { kept = store.LessonChoiceOf(user); });
  return kept ? UsableChoice(*kept) : std::nullopt;
}

bool HistoryLessonRecords::StoreChoice(const std::string& user,
                                       const lessons::LessonChoice& choice) {
  if (user.empty()) return false;
  return history_.Change("lesson choice not stored", [&](HistoryStore& store) {
    store.KeepLessonChoice(user,
                           {std::string(lessons::PathName(choice.path)), choice.targetTenths});
  });
}

}  // namespace tamoro
