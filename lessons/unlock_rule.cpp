// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/unlock_rule.h"

#include <algorithm>
#include <span>

namespace tamoro::lessons {
namespace {

// How far a key is from known: at most 1 when it meets both targets, the
// larger of its miss rate over the allowed one and its mean time over the
// target otherwise. A key without enough keystrokes is farthest of all.
double Distance(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule) {
  const KeyFigures f = RecentFigures(newestFirst, rule);
  // A window without a hit has no mean time, so it counts as farthest too; this also keeps the
  // division by `f.hits` below from dividing by zero.
  if (Expected(f) < rule.recentKeystrokes || f.hits == 0) return 1e9;
  const double missRate = static_cast<double>(f.misses) / static_cast<double>(Expected(f));
  const double meanTenths = static_cast<double>(f.hitTicks) / f.hits;
  return std::max(missRate / rule.maxMissRate, meanTenths / rule.targetTenths);
}

// Whether the window `f` is over `missRate` misses (Lack::Misses) or its mean
// time per hit over `timePercent` of the target (Lack::Time); misses first.
Lack Lacks(const KeyFigures& f, const KnownRule& rule, double missRate, int timePercent) {
  if (static_cast<double>(f.misses) > missRate * static_cast<double>(Expected(f))) {
    return Lack::Misses;
  }
  // Both sides are whole numbers scaled by 100, in 64 bits from the first factor on. With 46 hits,
  // a target of 10 and 150 percent, 690 ticks are still allowed and 691 are not.
  const std::uint64_t allowed = std::uint64_t{f.hits} *
                                static_cast<std::uint64_t>(rule.targetTenths) *
                                static_cast<std::uint64_t>(timePercent);
  if (f.hits == 0 || std::uint64_t{f.hitTicks} * 100 > allowed) return Lack::Time;
  return Lack::Nothing;
}

}  // namespace

const std::vector<KeyFigures>& HistoryOf(const KeyHistories& histories, unsigned char key) {
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<KeyFigures> kNone;
  const auto it = histories.find(key);
  return it == histories.end() ? kNone : it->second;
}

KeyFigures RecentFigures(std::span<const KeyFigures> newestFirst, const KnownRule& rule) {
  KeyFigures sum;
  for (const KeyFigures& f : newestFirst) {
    // Checked before adding, so the challenge that crosses the limit counts whole: of three
    // challenges with 30 keystrokes each, two are summed, to 60.
    if (Expected(sum) >= rule.recentKeystrokes) break;
    sum += f;
  }
  return sum;
}

KeyJudgement JudgeKey(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule) {
  KeyJudgement judgement;
  const std::span<const KeyFigures> all(newestFirst);
  // Index 0 is the newest, so counting down moves forward in time, while each window reaches from
  // `from` back to older challenges.
  for (std::size_t from = all.size(); from-- > 0;) {
    const KeyFigures f = RecentFigures(all.subspan(from), rule);
    if (Expected(f) < rule.recentKeystrokes) continue;
    // Between the two bars the state holds: at the defaults and with times on target, 2 misses in
    // 50 gain a key, 8 lose it and 5 change nothing. `learnt` is not cleared on a loss, which is
    // how ProgressOf finds a fallen key.
    if (!judgement.known && Lacks(f, rule, rule.maxMissRate, 100) == Lack::Nothing) {
      judgement.known = judgement.learnt = true;
    } else if (judgement.known &&
               Lacks(f, rule, rule.loseMissRate, rule.loseTimePercent) != Lack::Nothing) {
      judgement.known = false;
    }
  }
  judgement.recent = RecentFigures(all, rule);
  const std::uint64_t expected = Expected(judgement.recent);
  if (expected < rule.recentKeystrokes) {
    judgement.keystrokesToJudge = rule.recentKeystrokes - expected;
  } else {
    judgement.lack = Lacks(judgement.recent, rule, rule.maxMissRate, 100);
  }
  return judgement;
}

bool IsKnown(const std::vector<KeyFigures>& newestFirst, const KnownRule& rule) {
  return JudgeKey(newestFirst, rule).known;
}

// Judges the keys of every step first, locked ones too, then finds the step from those judgements,
// and only then looks for weak and fallen keys among the unlocked ones.
LessonProgress ProgressOf(LessonPath path, const KeyHistories& histories, const KnownRule& rule) {
  LessonProgress progress;
  const std::span<const std::string> steps = PathSteps(path);
  std::map<unsigned char, KeyJudgement> judged;
  for (const std::string& keys : steps) {
    for (char k : keys) {
      const auto key = static_cast<unsigned char>(k);
      const std::vector<KeyFigures>& history = HistoryOf(histories, key);
      judged[key] = JudgeKey(history, rule);
      if (std::any_of(history.begin(), history.end(),
                      [](const KeyFigures& f) { return Expected(f) > 0; })) {
        progress.seenKeys += k;
      }
    }
  }
  auto known = [&judged](char k) { return judged[static_cast<unsigned char>(k)].known; };
  progress.step = 1;
  // The last step is not tested, so the step stays within the path when every key is known. A key
  // lost in step 1 stops the walk there, whatever the later keys show.
  while (progress.step < static_cast<int>(steps.size())) {
    const std::string& keys = steps[progress.step - 1];
    if (!std::all_of(keys.begin(), keys.end(), known)) break;
    ++progress.step;
  }
  progress.unlockedKeys = UnlockedKeys(path, progress.step);
  double weakestDistance = -1, weakestKnownDistance = -1;
  for (char k : progress.unlockedKeys) {
    const auto key = static_cast<unsigned char>(k);
    if (known(k)) progress.knownKeys += k;
    if (judged[key].learnt && !known(k) && progress.fallenKey == 0) progress.fallenKey = key;
    // Ties go to the later key: the newest key is the one still to learn.
    const double distance = Distance(HistoryOf(histories, key), rule);
    if (distance >= weakestDistance) {
      weakestDistance = distance;
      progress.weakest = key;
    }
    if (known(k) && distance >= weakestKnownDistance) {
      weakestKnownDistance = distance;
      progress.weakestKnown = key;
    }
  }
  // Without a known key this looks up key 0, which adds a default judgement to the local map; the
  // test against 0 below keeps the flag false.
  const Lack lack = judged[progress.weakestKnown].lack;
  progress.weakestKnownBehind =
      progress.weakestKnown != 0 && (lack == Lack::Misses || lack == Lack::Time);
  return progress;
}

std::string KeysAdded(LessonPath path, int before, int after) {
  if (after <= before) return {};
  // The keys of the lower step are the start of those of the higher one, so cutting off that many
  // leaves the new ones.
  return UnlockedKeys(path, after).substr(UnlockedKeys(path, before).size());
}

}  // namespace tamoro::lessons
