// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <charconv>

#include "base/cp932.h"
#include "base/decimal.h"
#include "base/file_replacement.h"
#include "engine/practice_engine.h"

namespace tamoro {
namespace {

constexpr std::uint16_t kSpace = 32;

// The time in seconds as "%4.1f" gives it in the C locale: one decimal,
// right-aligned in at least four characters. The decimal mark is always a
// point, also when the program runs under a locale whose mark is a comma.
std::string SecondsText(std::uint16_t ticks) {
  char digits[16];
  const std::to_chars_result end =
      std::to_chars(digits, digits + sizeof digits, ticks * 0.1, std::chars_format::fixed, 1);
  std::string text(digits, end.ptr);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace

const std::string& PracticeEngine::PraiseText() {
  static const std::string kPraise = Sjis("その調子！！");
  return kPraise;
}

bool PracticeEngine::Ready() const { return text_.TextLoaded && !statistics_.CurrentUser.empty(); }

// The character to type next. While a challenge runs LinePos lies within
// 0..19: the hit that fills the line replaces it or ends the challenge.
std::uint8_t PracticeEngine::Expected() const { return challenge_.LineText[challenge_.LinePos][0]; }

void PracticeEngine::Start() {
  FillLine();
  ShowLine(std::min<std::int16_t>(options_.TargetCount, kLineCells));
  Ports().display.DrawCursor(challenge_.LinePos);
  challenge_.Running = true;
  ShowWrittenLine();
  challenge_.Ticks = 0;
  challenge_.LastHitTick = 0;
  challenge_.MissCount = 0;
  challenge_.Keys.clear();
  Ports().history.Expect();
  if (RomajiInForce()) {
    Ports().romaji.Begin(statistics_.CurrentUser, ChallengeCharacters());
    ShowGuide();
  }
}

// A miss counts against `expected`, the character or key the learner was
// shown.
void PracticeEngine::Miss(std::uint16_t key, std::uint8_t expected) {
  CountKey(expected, 0);
  challenge_.MissCount = static_cast<std::int16_t>(challenge_.MissCount + 1);
  challenge_.LastKeyOk = false;
  DrawMark(0);
  ShowMissHint(key);
}

void PracticeEngine::NewLine() {
  Ports().display.DrawEraser(challenge_.LinePos);
  FillLine();
  ShowLine(static_cast<std::int16_t>(
      std::min(options_.TargetCount - challenge_.TypedCount, kLineCells)));
  challenge_.LinePos = 0;
  Ports().display.DrawCursor(0);
  ShowWrittenLine();
}

void PracticeEngine::Finish() {
  challenge_.Running = false;
  challenge_.FinalTicks = challenge_.Ticks;
  Ports().sound.PlayAndWait("chara.wav");
  // The verdict judges against the table as it stood before this challenge.
  const std::string verdict = VerdictNow();
  ShowVerdict();
  RankTime(challenge_.FinalTicks);
  Ports().display.DrawEraser(challenge_.LinePos);
  challenge_.TypedCount = 0;
  challenge_.LinePos = 0;
  const int column = CourseColumn(CurrentCourse());
  if (column >= 0) UpdateAverage(column, challenge_.FinalTicks);
  Ports().display.SetMissText(DecimalText(challenge_.MissCount) + "/" +
                              DecimalText(options_.TargetCount));
  if (RomajiInForce()) Ports().display.SetGuideText("", 0);
  Ports().history.Store(FinishedNow());
  // The record file is stored at every close whatever endsave says; stored
  // here as well, a crash or a kill later in the session loses none of its
  // figures. A failure is told by the close, which stores it again.
  static_cast<void>(WriteRecordFile());
  if (CurrentCourse() == Course::Lesson) NextLesson(verdict);
}

// The challenge that has just finished, as the history keeps it. A lesson's
// text is made for it, so it names no practice file.
FinishedChallenge PracticeEngine::FinishedNow() const {
  FinishedChallenge finished;
  finished.finishedUtc = Ports().clock.NowSeconds();
  finished.utcOffsetSeconds = Ports().clock.UtcOffsetSeconds(finished.finishedUtc);
  finished.user = statistics_.CurrentUser;
  finished.course = CurrentCourse();
  if (CurrentCourse() != Course::Lesson) finished.courseFile = FileNamePart(paths_.PracticePath);
  finished.targetCount = options_.TargetCount;
  finished.randomOrder = options_.RandomOrder == 1;
  finished.ticks = challenge_.FinalTicks;
  finished.wrongKeys = challenge_.MissCount;
  finished.keys = challenge_.Keys;
  return finished;
}

// A line is full after 20 hits (LinePos reaches 20, and TypedCount a
// multiple of 20): a new line comes, or the challenge ends. Either way
// LinePos is back within the line before the next key.
void PracticeEngine::Hit() {
  CountKey(Expected(), 1);
  StepOn();
  challenge_.LastKeyOk = true;
  DrawMark(1);
  Ports().display.SetMessageText(PraiseText());
  EndLineOrChallenge();
}

// The cursor moves on past the character typed.
void PracticeEngine::StepOn() {
  Ports().display.DrawCursor(challenge_.LinePos + 1);
  Ports().display.DrawEraser(challenge_.LinePos);
  challenge_.TypedCount = static_cast<std::int16_t>(challenge_.TypedCount + 1);
  challenge_.LinePos = static_cast<std::int16_t>(challenge_.LinePos + 1);
}

void PracticeEngine::EndLineOrChallenge() {
  if (challenge_.LinePos == kLineCells && challenge_.TypedCount < options_.TargetCount) {
    NewLine();
  } else if (challenge_.TypedCount >= options_.TargetCount) {
    Finish();
  }
}

void PracticeEngine::WMChar(std::uint16_t key) {
  if (key == kSpace && !challenge_.Running && !statistics_.CurrentUser.empty()) {
    PrepareLesson();
    TakeRomajiCourse();
  }
  if (!Ready()) return;
  if (!challenge_.Running) {
    if (key == kSpace) Start();
    return;
  }
  if (RomajiInForce()) {
    RomajiKey(key);
  } else if (Expected() != key) {
    Miss(key, Expected());
  } else {
    Hit();
  }
}

void PracticeEngine::WMTimer() {
  static const std::string kSeconds = Sjis("秒");
  challenge_.Ticks = static_cast<std::uint16_t>(challenge_.Ticks + 1);
  if (!challenge_.Running) return;
  Ports().display.SetTimeText(SecondsText(challenge_.Ticks) + kSeconds);
}

std::optional<std::uint8_t> PracticeEngine::NextCharacter() const {
  if (!challenge_.Running) return std::nullopt;
  if (RomajiInForce()) {
    const std::string guide = Ports().romaji.Guide(1);
    if (guide.empty()) return std::nullopt;
    return static_cast<std::uint8_t>(guide[0]);
  }
  return Expected();
}

void PracticeEngine::DrawMark(std::int16_t ok) { Ports().display.DrawMark(ok != 0); }

void PracticeEngine::ShowMissHint(std::uint16_t key) {
  static const std::string kAfter = Sjis(" ] じゃないですよ。");
  const char typed = static_cast<char>(key & 0xFF);
  std::string hint = "[ ";
  if (typed == '&') {
    hint += "&&";
  } else if (typed != '\0') {
    hint += typed;
  }
  Ports().display.SetMessageText(hint + kAfter);
}

}  // namespace tamoro
