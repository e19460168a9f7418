// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/unlock_rule.h"

#include <algorithm>

namespace tamoro::lessons {
namespace {

// How far a key is from known: at most 1 when it meets both targets, the
// larger of its miss rate over the allowed one and its mean time over the
// target otherwise. A key without enough keystrokes is farthest of all.
double Distance(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule) {
  const KeyFigures f = RecentFigures(newestFirst, rule);
  if (Expected(f) < rule.recentKeystrokes || f.hits == 0) return 1e9;
  const double missRate = static_cast<double>(f.misses) / static_cast<double>(Expected(f));
  const double meanTenths = static_cast<double>(f.hitTicks) / f.hits;
  return std::max(missRate / rule.maxMissRate, meanTenths / rule.targetTenths);
}

}  // namespace

const std::vector<KeyFigures>& HistoryOf(const KeyHistories& histories, unsigned char key) {
  static const std::vector<KeyFigures> kNone;
  const auto it = histories.find(key);
  return it == histories.end() ? kNone : it->second;
}

KeyFigures RecentFigures(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule) {
  KeyFigures sum;
  for (const KeyFigures& f : newestFirst) {
    if (Expected(sum) >= rule.recentKeystrokes) break;
    sum += f;
  }
  return sum;
}

bool IsKnown(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule) {
  const KeyFigures f = RecentFigures(newestFirst, rule);
  if (Expected(f) < rule.recentKeystrokes || f.hits == 0) return false;
  // Integer comparisons: misses / expected <= maxMissRate, ticks / hits <= target.
  const bool accurate =
      static_cast<double>(f.misses) <= rule.maxMissRate * static_cast<double>(Expected(f));
  const bool fast = std::uint64_t{f.hitTicks} <=
                    std::uint64_t{f.hits} * static_cast<std::uint64_t>(rule.targetTenths);
  return accurate && fast;
}

LessonProgress ProgressOf(LessonPath path, const KeyHistories& histories, const KnownRule& rule) {
  LessonProgress progress;
  const std::span<const std::string> steps = PathSteps(path);
  progress.step = 1;
  while (progress.step < static_cast<int>(steps.size())) {
    const std::string& keys = steps[progress.step - 1];
    const bool allKnown = std::all_of(keys.begin(), keys.end(), [&](char k) {
      return IsKnown(HistoryOf(histories, static_cast<unsigned char>(k)), rule);
    });
    if (!allKnown) break;
    ++progress.step;
  }
  progress.unlockedKeys = UnlockedKeys(path, progress.step);
  double weakestDistance = -1;
  for (char k : progress.unlockedKeys) {
    const auto key = static_cast<unsigned char>(k);
    const std::vector<KeyFigures>& history = HistoryOf(histories, key);
    if (IsKnown(history, rule)) progress.knownKeys += k;
    // Ties go to the later key: the newest key is the one still to learn.
    const double distance = Distance(history, rule);
    if (distance >= weakestDistance) {
      weakestDistance = distance;
      progress.weakest = key;
    }
  }
  return progress;
}

std::string KeysAdded(LessonPath path, int before, int after) {
  if (after <= before) return {};
  return UnlockedKeys(path, after).substr(UnlockedKeys(path, before).size());
}

}  // namespace tamoro::lessons
