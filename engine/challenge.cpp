#include <algorithm>
#include <charconv>

#include "engine/cp932.h"
#include "engine/decimal.h"
#include "engine/practice_engine.h"

namespace tamoro {
namespace {

constexpr std::uint16_t kSpace = 32;

bool Ready(const PracticeEngine& e) { return e.TextLoaded != 0 && !e.CurrentUser.empty(); }

// The character to type next. LinePos stays within 0..19 while a challenge
// runs; the read is clamped so that a stray value can never leave the line.
std::uint8_t Expected(const PracticeEngine& e) {
  return e.LineText[std::clamp<int>(e.LinePos, 0, kLineCells - 1)][0];
}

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

void Start(PracticeEngine& e) {
  e.FillLine();
  e.ShowLine(std::min<std::int16_t>(e.TargetCount, kLineCells));
  e.Ports().display.DrawCursor(e.LinePos);
  e.Running = 1;
  e.Ticks = 0;
  e.LastHitTick = 0;
  e.MissCount = 0;
}

void Miss(PracticeEngine& e, std::uint16_t key) {
  e.CountKey(Expected(e), 0);
  e.MissCount = static_cast<std::int16_t>(e.MissCount + 1);
  e.LastKeyOk = 0;
  e.DrawMark(0);
  e.ShowMissHint(key);
}

void NewLine(PracticeEngine& e) {
  e.Ports().display.DrawEraser(e.LinePos);
  e.FillLine();
  e.ShowLine(static_cast<std::int16_t>(std::min(e.TargetCount - e.TypedCount, kLineCells)));
  e.LinePos = 0;
  e.Ports().display.DrawCursor(0);
}

void Finish(PracticeEngine& e) {
  e.Running = 0;
  e.FinalTicks = e.Ticks;
  e.Ports().sound.PlayAndWait("chara.wav");
  // The verdict judges against the table as it stood before this challenge.
  e.ShowVerdict();
  e.RankTime(e.FinalTicks);
  e.Ports().display.DrawEraser(e.LinePos);
  e.TypedCount = 0;
  e.LinePos = 0;
  const int column = CourseColumn(e.CurrentCourse());
  if (column >= 0) e.UpdateAverage(column, e.FinalTicks);
  e.Ports().display.SetMissText(DecimalText(e.MissCount) + "/" + DecimalText(e.TargetCount));
}

void Hit(PracticeEngine& e) {
  static const std::string kPraise = Sjis("その調子！！");
  e.CountKey(Expected(e), 1);
  e.Ports().display.DrawCursor(e.LinePos + 1);
  e.Ports().display.DrawEraser(e.LinePos);
  e.TypedCount = static_cast<std::int16_t>(e.TypedCount + 1);
  e.LinePos = static_cast<std::int16_t>(e.LinePos + 1);
  e.LastKeyOk = 1;
  e.DrawMark(1);
  e.Ports().display.SetMessageText(kPraise);
  if (e.TypedCount % kLineCells == 0 && e.TypedCount < e.TargetCount) {
    NewLine(e);
  } else if (e.TypedCount >= e.TargetCount) {
    Finish(e);
  }
}

}  // namespace

void PracticeEngine::WMChar(std::uint16_t key) {
  if (!Ready(*this)) return;
  if (Running == 0) {
    if (key == kSpace) Start(*this);
    return;
  }
  if (Running != 1) return;
  if (Expected(*this) != key) {
    Miss(*this, key);
  } else {
    Hit(*this);
  }
}

void PracticeEngine::WMTimer() {
  static const std::string kSeconds = Sjis("秒");
  Ticks = static_cast<std::uint16_t>(Ticks + 1);
  if (Running != 1) return;
  Ports().display.SetTimeText(SecondsText(Ticks) + kSeconds);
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
