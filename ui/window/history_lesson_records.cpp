// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/history_lesson_records.h"

#include <cstdio>

namespace tamoro {
namespace {

void Report(const char* what, const HistoryError& error) {
  std::fprintf(stderr, "tamoro: %s: %s\n", what, error.what());
}

// A kept choice this program can follow: a path it knows and a target the
// dialog takes.
std::optional<LessonChoice> UsableChoice(const StoredLessonChoice& kept) {
  const std::optional<lessons::LessonPath> path = lessons::PathNamed(kept.path);
  if (!path || kept.targetTenths < lessons::kShortestTargetTenths ||
      kept.targetTenths > lessons::kLongestTargetTenths) {
    return std::nullopt;
  }
  return LessonChoice{*path, kept.targetTenths};
}

}  // namespace

HistoryLessonRecords::HistoryLessonRecords(StartDirectoryHistory& history) : history_(history) {}

// Enough challenges for the last 50 keystrokes of a key that occurs once or
// twice a challenge; none when the history cannot be read (the lessons then
// start again from the first step).
lessons::KeyHistories HistoryLessonRecords::RecentFigures(const std::string& user) {
  constexpr int kRecentChallenges = 100;
  lessons::KeyHistories figures;
  HistoryStore* store = history_.Opened();
  if (store == nullptr) return figures;
  try {
    for (const auto& [code, challenges] : store->RecentKeys(user, kRecentChallenges)) {
      std::vector<KeyFigures>& key = figures[code];
      for (const ChallengeKeyFigures& c : challenges) key.push_back(c.figures);
    }
  } catch (const HistoryError& error) {
    Report("recent figures not read", error);
    figures.clear();
  }
  return figures;
}

// Without a user (none registered yet) the history keeps no choice: one
// made then holds for the session only.
std::optional<LessonChoice> HistoryLessonRecords::StoredChoice(const std::string& user) {
  if (user.empty()) return std::nullopt;
  HistoryStore* store = history_.Opened();
  if (store == nullptr) return std::nullopt;
  try {
    const std::optional<StoredLessonChoice> kept = store->LessonChoiceOf(user);
    return kept ? UsableChoice(*kept) : std::nullopt;
  } catch (const HistoryError& error) {
    Report("lesson choice not read", error);
    return std::nullopt;
  }
}

bool HistoryLessonRecords::StoreChoice(const std::string& user, const LessonChoice& choice) {
  if (user.empty()) return false;
  HistoryStore* store = history_.Opened();
  if (store == nullptr) return false;
  try {
    store->KeepLessonChoice(user,
                            {std::string(lessons::PathName(choice.path)), choice.targetTenths});
  } catch (const HistoryError& error) {
    Report("lesson choice not stored", error);
    return false;
  }
  return true;
}

}  // namespace tamoro
