// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/verdict.h"

#include "engine/practice_engine.h"
#include "engine/verdict_texts.h"

namespace tamoro {
namespace {

// A fixed course is judged only after this many counted challenges.
constexpr std::uint32_t kChallengesBeforeJudging = 25;

// Band b holds the times from average + kBandFloor[b] (inclusive) up to the
// floor of band b - 1; band 0 has no upper bound, band 12 no lower one.
constexpr std::int32_t kBandFloor[kBandCount - 1] = {200, 70,  40,  10,   -10,  -30,
                                                     -50, -70, -90, -110, -130, -150};

std::uint32_t Offset(std::uint32_t average, std::int32_t k) {
  return average + static_cast<std::uint32_t>(k);  // wraps modulo 2^32
}

Judgement JudgeBand(std::uint32_t t, std::uint32_t average) {
  if (t >= Offset(average, kBandFloor[0])) return {Judgement::Kind::Band, 0};
  for (int band = 1; band < kBandCount - 1; ++band) {
    if (t >= Offset(average, kBandFloor[band]) && t < Offset(average, kBandFloor[band - 1])) {
      return {Judgement::Kind::Band, band};
    }
  }
  if (t < Offset(average, kBandFloor[kBandCount - 2])) return {Judgement::Kind::Band, 12};
  return {};
}

// A course without place texts gets a tip at every finish.
bool GivesTips(Course course) {
  const CourseRow* row = CourseRowOf(course);
  return row != nullptr && row->verdicts.placeName == nullptr;
}

std::string MainText(const StatsTableCells& table, Course course, std::uint16_t finalTicks) {
  if (GivesTips(course)) return TipText(finalTicks % kTipCount);
  const int column = CourseColumn(course);
  if (column < 0 || table[kCountRow][column] <= kChallengesBeforeJudging) return WaitingText();
  std::array<std::uint32_t, kTopTimePlaces> places;
  for (int p = 0; p < kTopTimePlaces; ++p) places[p] = table[kTopTimeRow + p][column];
  const Judgement judgement = JudgeTime(finalTicks, places, table[kAverageRow][column]);
  switch (judgement.kind) {
    case Judgement::Kind::Place:
      return PlaceText(course, judgement.index);
    case Judgement::Kind::Band:
      return BandText(course, judgement.index);
    case Judgement::Kind::None:
      break;
  }
  return std::string();
}

}  // namespace

Judgement JudgeTime(std::uint32_t t, const std::array<std::uint32_t, kTopTimePlaces>& places,
                    std::uint32_t average) {
  // An empty place (0) never holds a time below it. A time below place 5
  // always finds its place here, so only the bands remain after the loop.
  if (t < places[0]) return {Judgement::Kind::Place, 1};
  for (int p = 1; p < kTopTimePlaces; ++p) {
    if (places[p - 1] <= t && t < places[p]) return {Judgement::Kind::Place, p + 1};
  }
  return JudgeBand(t, average);
}

std::string VerdictText(const StatsTableCells& table, Course course, std::uint16_t finalTicks,
                        std::int16_t missCount) {
  std::string text = MainText(table, course, finalTicks);
  if (missCount > 5 && !GivesTips(course)) text += MistypeRemark(missCount);
  return text;
}

std::string PracticeEngine::VerdictNow() const {
  return VerdictText(statistics_.StatsTable, CurrentCourse(), challenge_.FinalTicks,
                     challenge_.MissCount);
}

void PracticeEngine::ShowVerdict() { Ports().display.SetMessageText(VerdictNow()); }

}  // namespace tamoro
