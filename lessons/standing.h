// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a user stands on a path, as the lesson dialog shows it: the step,
// the keys learnt in the steps before it, and how each key of the step goes
// against the rule that makes it known.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/unlock_rule.h"

namespace tamoro::lessons {

struct KeyStanding {
  unsigned char key = 0;
  KeyFigures recent;  // summed over the challenges the rule looks at
  bool known = false;
  std::uint64_t keystrokesToJudge = 0;  // still needed before the rule can judge

  friend bool operator==(const KeyStanding&, const KeyStanding&) = default;
};

struct Standing {
  int step = 1;
  int steps = 0;                      // the path's steps
  std::string learntKeys;             // the keys of the steps before the current one, path order
  std::vector<KeyStanding> stepKeys;  // the current step's keys
  KnownRule rule;

  friend bool operator==(const Standing&, const Standing&) = default;
};

Standing StandingOf(LessonPath path, const KeyHistories& histories, const KnownRule& rule);

// The standing as code page 932 lines, keys as practice bytes (kana as
// half-width katakana):
//   ステップ 3 / 37
//   50打で ミス5%以下・1.0秒以内→○ 15%超・1.50秒超→×
//   覚えたキー ﾊﾏｼﾉ          (at the first step: 覚えたキー なし; a row
//                            of keys holds at most 24, then the next row)
//   「ﾄ」 ○ 52打 ミス 1.9% 平均 0.45秒
//   「ﾘ」 × 12打 あと38打 ミス 8.3% 平均 1.20秒
//   「ﾘ」 × まだ打っていません あと50打
// ○ a known key, × one still to learn; a rate in tenths of a percent and a
// time in hundredths of a second, both rounded down.
std::string StandingText(const Standing& standing);

}  // namespace tamoro::lessons
