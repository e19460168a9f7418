// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/standing.h"

#include <span>

#include "base/cp932.h"

namespace tamoro::lessons {
namespace {

// "1.9" for 19: a count of tenths (or of hundredths with `places` 2).
std::string Fixed(std::uint64_t units, int places) {
  // Pads with leading zeros until a digit stands before the point: 5 with `places` 2 becomes
  // "005", then "0.05".
  std::string digits = std::to_string(units);
  if (digits.size() <= static_cast<std::size_t>(places)) {
    digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
  }
  digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  return digits;
}

// Builds the line from left to right and returns early where a figure would have nothing to divide
// by: without expected keystrokes there is no miss rate, without hits no average time.
std::string KeyLine(const KeyStanding& key) {
  std::string line = Sjis("「") + std::string(1, static_cast<char>(key.key)) + Sjis("」 ") +
                     Sjis(key.known ? "○ " : "× ");
  const std::uint64_t expected = Expected(key.recent);
  const std::string toJudge =
      key.keystrokesToJudge == 0
          ? ""
          : Sjis(" あと") + std::to_string(key.keystrokesToJudge) + Sjis("打");
  if (expected == 0) return line + Sjis("まだ打っていません") + toJudge;
  // Multiplying by 1000 before the integer division keeps a tenth of a percent: 1 miss in 52 gives
  // 19, shown as "1.9".
  line += std::to_string(expected) + Sjis("打") + toJudge + Sjis(" ミス ") +
          Fixed(key.recent.misses * 1000 / expected, 1) + Sjis("% ");
  if (key.recent.hits == 0) return line;
  // Ticks are tenths of a second, so ten times their mean is in hundredths: 300 ticks over 60 hits
  // give 50, shown as "0.50".
  return line + Sjis("平均 ") +
         Fixed(std::uint64_t{key.recent.hitTicks} * 10 / key.recent.hits, 2) + Sjis("秒");
}

// The learnt keys in rows that fit the dialog.
std::string LearntKeysText(const std::string& keys) {
  constexpr std::size_t kKeysARow = 24;
  if (keys.empty()) return Sjis("なし");
  std::string rows;
  // 30 keys give a row of 24 and one of 6, since substr stops at the end of the string. The break
  // goes before each row but the first, so none trails.
  for (std::size_t at = 0; at < keys.size(); at += kKeysARow) {
    if (at > 0) rows += "\n";
    rows += keys.substr(at, kKeysARow);
  }
  return rows;
}

// "50打で ミス5%以下・1.0秒以内→○ 15%超・1.50秒超→×"
std::string RuleLine(const KnownRule& rule) {
  // Adding 0.5 rounds to the nearest percent. A plain cast would cut a product that falls just
  // short, such as 0.29 * 100, to 28.
  auto percent = [](double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)); };
  return std::to_string(rule.recentKeystrokes) + Sjis("打で ミス") + percent(rule.maxMissRate) +
         Sjis("%以下・") + Fixed(static_cast<std::uint64_t>(rule.targetTenths), 1) +
         Sjis("秒以内→○ ") + percent(rule.loseMissRate) + Sjis("%超・") +
         Fixed(static_cast<std::uint64_t>(rule.targetTenths * rule.loseTimePercent / 10), 2) +
         Sjis("秒超→×");
}

}  // namespace

Standing StandingOf(LessonPath path, const KeyHistories& histories, const KnownRule& rule) {
  Standing standing;
  const LessonProgress progress = ProgressOf(path, histories, rule);
  standing.step = progress.step;
  standing.steps = StepCount(path);
  standing.rule = rule;
  // UnlockedKeys clamps step 0 to the first step, so without this check a beginner's current keys
  // would be listed as learnt.
  if (progress.step > 1) standing.learntKeys = UnlockedKeys(path, progress.step - 1);
  // Steps count from 1, the list of steps from 0.
  for (char k : PathSteps(path)[static_cast<std::size_t>(progress.step - 1)]) {
    // Kana bytes lie above 0x7F and are negative where char is signed, so the key is converted
    // before it is looked up.
    const auto key = static_cast<unsigned char>(k);
    const KeyJudgement j = JudgeKey(HistoryOf(histories, key), rule);
    standing.stepKeys.push_back({key, j.recent, j.known, j.keystrokesToJudge});
  }
  return standing;
}

std::string StandingText(const Standing& standing) {
  std::string text = Sjis("ステップ ") + std::to_string(standing.step) + " / " +
                     std::to_string(standing.steps) + "\n" + RuleLine(standing.rule) +
                     Sjis("\n覚えたキー ") + LearntKeysText(standing.learntKeys);
  // The break comes before each key's line, so the text ends without one.
  for (const KeyStanding& key : standing.stepKeys) text += "\n" + KeyLine(key);
  return text;
}

}  // namespace tamoro::lessons
