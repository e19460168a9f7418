// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/teacher_remark.h"

#include <cmath>

#include "base/cp932.h"

namespace tamoro::lessons {
namespace {

std::string Quoted(char key) { return Sjis("「") + std::string(1, key) + Sjis("」"); }

// 「ｼ」と「ﾉ」
std::string Named(const std::string& keys) {
  std::string named;
  // Each byte is one key, so a voicing mark is quoted by itself like a kana.
  for (char key : keys) {
    if (!named.empty()) named += Sjis("と");
    named += Quoted(key);
  }
  return named;
}

// "1.25" for 125 hundredths.
std::string Hundredths(std::uint64_t value) {
  // The remainder loses its leading zero as a number, so 105 would read "1.5" without the padding;
  // with it, "1.05".
  const std::string cents = std::to_string(value % 100);
  return std::to_string(value / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

// Judges the key again from the histories, because the progress names the key but not what it
// lacks.
std::string StepBack(const LessonProgress& after, const KeyHistories& histories,
                     const KnownRule& rule) {
  // A fallenKey of 0 means that no key is named there; the weakest key then stands in for it.
  const char key = static_cast<char>(after.fallenKey != 0 ? after.fallenKey : after.weakest);
  const KeyJudgement j = JudgeKey(HistoryOf(histories, static_cast<unsigned char>(key)), rule);
  // Only Lack::Time gets the wording for a slower key; every other result is worded as more
  // misses.
  const std::string why =
      j.lack == Lack::Time ? Sjis("が遅くなったので") : Sjis("のミスが増えたので");
  return Quoted(key) + why + Sjis("、ステップ ") + std::to_string(after.step) +
         Sjis(" に戻ります。");
}

// Keys met in the kept challenges before come back; only the others are new.
std::string StepUp(LessonPath path, const LessonProgress& before, const LessonProgress& after) {
  // KeysAdded covers the move from the old step to the new one. Each key goes into one of the two
  // strings, depending on whether `before` had already seen it, and keeps its order there.
  std::string fresh, back;
  for (char k : KeysAdded(path, before.step, after.step)) {
    (before.seenKeys.find(k) == std::string::npos ? fresh : back) += k;
  }
  if (back.empty()) return KeysAddedMessage(fresh);
  if (fresh.empty()) return Sjis("よし！ ") + Named(back) + Sjis("をもう一度練習します。");
  return Sjis("新しいキー") + Named(fresh) + Sjis("、") + Named(back) + Sjis("をもう一度。");
}

// Words the first thing the judgement reports as lacking, so a key short of keystrokes is told how
// many are left and no rate.
std::string Weakest(const LessonProgress& after, const KeyHistories& histories,
                    const KnownRule& rule) {
  const char key = static_cast<char>(after.weakest);
  const KeyJudgement j = JudgeKey(HistoryOf(histories, after.weakest), rule);
  const KeyFigures& f = j.recent;
  switch (j.lack) {
    case Lack::Keystrokes:
      return Quoted(key) + Sjis("はあと ") + std::to_string(j.keystrokesToJudge) +
             Sjis(" 打で判定します。");
    case Lack::Misses:
      // The rate is cut to a whole percent, 1 miss in 12 giving 8, while the limit is rounded to
      // the nearest. The max keeps the divisor from being zero.
      return Quoted(key) + Sjis("はミスが ") +
             std::to_string(f.misses * 100 / std::max<std::uint64_t>(Expected(f), 1)) +
             Sjis("%。") + std::to_string(std::lround(rule.maxMissRate * 100)) +
             Sjis("% 以下を目指して。");
    case Lack::Time:
      return Quoted(key) + Sjis("は平均 ") +
             Hundredths(std::uint64_t{f.hitTicks} * 10 / std::max<std::uint32_t>(f.hits, 1)) +
             Sjis(" 秒。目標は ") + Hundredths(static_cast<std::uint64_t>(rule.targetTenths) * 10) +
             Sjis(" 秒です。");
    // A weakest key that lacks nothing leaves the remark empty.
    case Lack::Nothing:
      break;
  }
  return {};
}

}  // namespace

// The first case that applies wins: a change of step outranks a learnt key, and that outranks the
// weakest key. Without `before` there is nothing to compare, so only the last is left.
std::string TeacherRemark(LessonPath path, const std::optional<LessonProgress>& before,
                          const LessonProgress& after, const KeyHistories& histories,
                          const KnownRule& rule) {
  if (before && after.step < before->step) return StepBack(after, histories, rule);
  if (before && after.step > before->step) return StepUp(path, *before, after);
  if (before) {
    std::string learnt;
    // Only keys gained since `before` are praised; a key that stopped being known without a step
    // back goes unmentioned.
    for (char k : after.knownKeys) {
      if (before->knownKeys.find(k) == std::string::npos) learnt += k;
    }
    if (!learnt.empty()) return Named(learnt) + Sjis("を覚えました。その調子！");
  }
  return Weakest(after, histories, rule);
}

std::string KeysAddedMessage(const std::string& keys) {
  return Sjis("よし！ 新しいキー") + Named(keys) + Sjis("を加えます。");
}

}  // namespace tamoro::lessons
