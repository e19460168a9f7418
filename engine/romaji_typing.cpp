// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kana typed in romaji, in a romaji lesson or the romaji course: the line
// shows kana, RomajiKeys judges each letter, and a hit moves the cursor past
// every kana the letter completed (none for the k of ka, three bytes for the
// a of ja: ｼﾞｬ). Hits and misses are counted against letters: the one typed
// for a hit, the one the guide showed for a miss.

#include <algorithm>

#include "base/decimal.h"
#include "engine/practice_engine.h"

namespace tamoro {

bool PracticeEngine::RomajiInForce() const {
  if (CurrentCourse() == Course::Romaji) return true;
  return text_.InRomaji && text_.HoldsLesson && CurrentCourse() == Course::Lesson;
}

// A lesson's text in force is put aside for the practice file again.
void PracticeEngine::CMRomajiCourse() {
  if (CurrentCourse() == Course::Romaji) return;
  if (text_.HoldsLesson) OpenPracticeFile();
  MarkCourse(Course::Romaji);
  TakeRomajiCourse();
}

// Also at each start, since the count and order kept in the settings, or
// the text, may have changed since the course was chosen.
void PracticeEngine::TakeRomajiCourse() {
  if (CurrentCourse() != Course::Romaji) return;
  options_.TargetCount = std::min(DecimalValue(options_.CustomCount), text_.TextLength);
  options_.RandomOrder = 0;
}

// Every character the challenge asks for, as text order reads them from the
// start of the text.
std::string PracticeEngine::ChallengeCharacters() const {
  std::string characters;
  for (int i = 0; i < options_.TargetCount; ++i) {
    characters += static_cast<char>(text_.PracticeText[i % kPracticeTextSize]);
  }
  return characters;
}

void PracticeEngine::RomajiKey(std::uint16_t key) {
  const RomajiKeys::Judgement judged = Ports().romaji.Key(static_cast<std::uint8_t>(key));
  if (!judged.hit) {
    Miss(key, judged.guided);
    return;
  }
  CountKey(static_cast<std::uint8_t>(key), 1);
  challenge_.LastKeyOk = true;
  DrawMark(1);
  Ports().display.SetMessageText(PraiseText());
  for (int i = 0; i < judged.done && challenge_.Running; ++i) {
    StepOn();
    EndLineOrChallenge();
  }
  if (challenge_.Running) ShowGuide();
}

// The guide of the rest of the line on display.
void PracticeEngine::ShowGuide() {
  const int lineStart = challenge_.TypedCount - challenge_.LinePos;
  const int shown = std::min(options_.TargetCount - lineStart, kLineCells);
  Ports().display.SetGuideText(Ports().romaji.Guide(shown - challenge_.LinePos),
                               static_cast<int>(Ports().romaji.Guide(1).size()));
}

}  // namespace tamoro
