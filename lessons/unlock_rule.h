// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a key counts as known, and how far along its path a user is: a pure
// function of the per-key figures of the user's recent challenges.
//
// A key is known when, over the most recent challenges that together hold
// at least its last `recentKeystrokes` expected keystrokes, at most
// `maxMissRate` of them were misses and its correct keystrokes took on
// average at most `targetTenths` tenths of a second each. The user's step
// is one past the leading steps whose keys are all known: every key of the
// current step known adds the next step, and a key that falls back below
// the target takes the lessons back to its step until it is known again.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/finished_challenge.h"
#include "lessons/lesson_path.h"

namespace tamoro::lessons {

using tamoro::KeyFigures;

// The keystrokes made while the key was the expected one.
constexpr std::uint64_t Expected(const KeyFigures& f) { return std::uint64_t{f.hits} + f.misses; }

// Each key's figures per challenge, most recent challenge first.
using KeyHistories = std::map<unsigned char, std::vector<KeyFigures>>;

// The figures of `key`, most recent first; empty for a key never expected.
const std::vector<KeyFigures>& HistoryOf(const KeyHistories& histories, unsigned char key);

struct KnownRule {
  int targetTenths = 10;  // mean time per correct keystroke, tenths of a second
  std::uint32_t recentKeystrokes = 50;
  double maxMissRate = 0.05;
};

// The figures of the most recent challenges that together hold at least
// `rule.recentKeystrokes` expected keystrokes of the key (all of them when
// there are fewer), summed.
KeyFigures RecentFigures(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule);

bool IsKnown(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule);

struct LessonProgress {
  int step = 1;               // 1..StepCount(path)
  std::string unlockedKeys;   // keys of steps 1..step, path order
  std::string knownKeys;      // the unlocked keys that are known, path order
  unsigned char weakest = 0;  // the unlocked key the lessons dwell on
};

LessonProgress ProgressOf(LessonPath path, const KeyHistories& histories, const KnownRule& rule);

// The keys added from step `before` to step `after` (empty when the step
// did not grow), in path order.
std::string KeysAdded(LessonPath path, int before, int after);

}  // namespace tamoro::lessons
