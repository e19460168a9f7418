// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "base/decimal.h"
#include "base/regular_file.h"
#include "base/utf8_practice_text.h"
#include "engine/practice_engine.h"
#include "engine/random_line.h"

namespace tamoro {
namespace {

constexpr char kEndOfFileMark = 26;

// Only the first MiB of a practice file is read. The hundred characters a
// course uses lie far inside it in any real text, and a huge file (a sparse
// gigabyte of zeros, say) is done with at once; a file without a practice
// character in its first MiB cannot be read, like an empty one.
constexpr std::size_t kPracticePrefixBytes = std::size_t{1} << 20;

// Practice characters are the printable ASCII bytes and the half-width
// katakana; the bytes are not decoded, so the second byte of a double-byte
// character counts when it lies in one of these ranges.
bool IsPracticeCharacter(int byte) {
  return (byte >= 33 && byte <= 126) || (byte >= 161 && byte <= 223);
}

// Label text of one line character: a single "&" would mark a mnemonic.
const std::string& CellText(std::uint8_t code) {
  static const std::array<std::string, 256> texts = [] {
    std::array<std::string, 256> table;
    for (int c = 1; c < 256; ++c) table[c] = std::string(1, static_cast<char>(c));
    table['&'] = "&&";
    return table;
  }();
  return texts[code];
}

// Adds the practice characters of `piece` to the text; false once the text
// is full or the end mark is reached.
bool TakePracticeCharacters(PracticeTextState& text, std::string_view piece) {
  for (char c : piece) {
    if (c == kEndOfFileMark) return false;
    const auto byte = static_cast<std::uint8_t>(c);
    if (IsPracticeCharacter(byte)) text.PracticeText[text.TextLength++] = byte;
    if (text.TextLength == kPracticeTextSize) return false;
  }
  return true;
}

}  // namespace

// Reading stops at the hundredth practice character or the end mark.
std::int16_t PracticeEngine::LoadPracticeText() {
  text_.TextLength = 0;
  text_.HoldsLesson = false;
  text_.InRomaji = false;
  text_.WrittenLines.clear();
  const std::optional<std::string> bytes =
      ReadRegularFile(paths_.PracticePath, kPracticePrefixBytes);
  if (!bytes) return 0;
  // A file written in UTF-8 is taken as the code page 932 bytes of its text.
  // Carriage returns and line ends are not practice characters, so reading
  // the bytes as they are gives what a text-mode read would.
  const std::optional<std::string> converted =
      PracticeBytesOfUtf8(*bytes, bytes->size() == kPracticePrefixBytes);
  TakePracticeCharacters(text_, converted ? *converted : *bytes);
  return text_.TextLength;
}

// A lesson's text is laid out in lines of words, so its spaces are cells
// to type as well; it holds at most the text's 100 characters.
void PracticeEngine::TakeLessonText(std::string_view text, bool inRomaji) {
  text_.TextLength = 0;
  for (char c : text.substr(0, kPracticeTextSize)) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == ' ' || IsPracticeCharacter(byte)) text_.PracticeText[text_.TextLength++] = byte;
  }
  text_.TextLoaded = text_.TextLength > 0;
  text_.HoldsLesson = true;
  text_.InRomaji = inRomaji;
  text_.WrittenLines.clear();
  text_.LessonCount = LessonCount();
  MarkCourse(Course::Lesson);
  options_.TargetCount = DecimalValue(options_.CustomCount);
  options_.RandomOrder = 0;
  // Kana typed in romaji are fewer than the lines of letters they were
  // made from: a challenge holds at most the kana of the text.
  if (inRomaji) options_.TargetCount = std::min(options_.TargetCount, text_.TextLength);
}

void PracticeEngine::FillLine() {
  if (options_.RandomOrder == 1) {
    const std::int64_t now = Ports().clock.NowSeconds();
    for (int i = 0; i < kLineCells; ++i) {
      challenge_.LineText[i] = {text_.PracticeText[RandomLinePosition(i, now, text_.TextLength)],
                                0};
    }
    return;
  }
  if (!challenge_.Running) text_.TextPos = 0;
  // Text order reads on past the loaded text into whatever the buffer
  // holds; a course of more than 100 characters reads on from position 0
  // instead of running past the buffer, so TextPos stays within 0..99.
  for (int i = 0; i < kLineCells; ++i) {
    challenge_.LineText[i] = {text_.PracticeText[text_.TextPos], 0};
    text_.TextPos = static_cast<std::int16_t>((text_.TextPos + 1) % kPracticeTextSize);
  }
}

void PracticeEngine::ShowLine(std::int16_t count) {
  PracticeDisplay& display = Ports().display;
  for (int i = 0; i < kLineCells; ++i) display.SetCellText(i, std::string());
  for (int i = 0; i < kLineCells && i < count; ++i)
    display.SetCellText(i, CellText(challenge_.LineText[i][0]));
}

}  // namespace tamoro
