// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a key counts as known, and how far along its path a user is: a pure
// function of the per-key figures of the user's recent challenges, with
// every constant in KnownRule below.
//
// A key is judged over the most recent challenges that together hold at
// least its last `recentKeystrokes` expected keystrokes (50). It becomes
// known when those show at most `maxMissRate` misses (5 %) and a mean time
// per correct keystroke within the target; a known key stays known until
// they show more than `loseMissRate` misses (15 %) or a mean time over
// `loseTimePercent` of the target (150 %). The bar to lose a key is well
// above the bar to gain it, so that a learner who meets the target is not
// sent back by a chance run of slips: at a true 3 % of misses, 8 or more
// in 50 keystrokes come about once in 2,000 windows. The state is found by
// going through the kept challenges from the oldest, judging the window
// that ends at each. The user's step is one past the leading steps whose
// keys are all known: every key of the current step known adds the next
// step, and a known key that clearly falls behind takes the lessons back
// to its step.
#pragma once

#include <cstdint>
#include <map>
#include <span>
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
  double maxMissRate = 0.05;   // at most this share of misses to become known
  double loseMissRate = 0.15;  // a known key is lost above this share of misses
  int loseTimePercent = 150;   // or above this share of the target time
};

// What keeps a key from being known, or for a known key what it is weakest
// in against the bar to gain it.
enum class Lack { Nothing, Keystrokes, Misses, Time };

struct KeyJudgement {
  bool known = false;
  bool learnt = false;                  // known at some time over the kept challenges
  KeyFigures recent;                    // the window the rule looks at now
  std::uint64_t keystrokesToJudge = 0;  // expected keystrokes still needed for a window
  Lack lack = Lack::Keystrokes;
};

KeyJudgement JudgeKey(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule);

// The figures of the most recent challenges that together hold at least
// `rule.recentKeystrokes` expected keystrokes of the key (all of them when
// there are fewer), summed.
KeyFigures RecentFigures(std::span<const KeyFigures> newestFirst, const KnownRule& rule);

bool IsKnown(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule);

struct LessonProgress {
  int step = 1;                     // 1..StepCount(path)
  std::string unlockedKeys;         // keys of steps 1..step, path order
  std::string knownKeys;            // the unlocked keys that are known, path order
  std::string seenKeys;             // the path's keys expected over the kept challenges, path order
  unsigned char weakest = 0;        // the unlocked key the lessons dwell on
  unsigned char weakestKnown = 0;   // the known key farthest from the target, or 0
  bool weakestKnownBehind = false;  // it lacks misses or time against the bar to gain it
  unsigned char fallenKey = 0;      // the first unlocked key known once and lost since, or 0
};

LessonProgress ProgressOf(LessonPath path, const KeyHistories& histories, const KnownRule& rule);

// The keys added from step `before` to step `after` (empty when the step
// did not grow), in path order.
std::string KeysAdded(LessonPath path, int before, int after);

}  // namespace tamoro::lessons
