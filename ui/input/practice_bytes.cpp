// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/input/practice_bytes.h"

#include <QList>

#include <map>

#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

// U+FF61..U+FF9F are code page 932's bytes 161..223 in order.
constexpr char32_t kFirstHalfWidth = 0xFF61;
constexpr char32_t kLastHalfWidth = 0xFF9F;
constexpr std::uint8_t kFirstKanaByte = 0xA1;
constexpr std::uint8_t kLastKanaByte = 0xDF;
constexpr quint32 kKanaKeysymOffset = 0x400;

// Hiragana U+3041..U+3096 lie 0x60 below the katakana of the same sound.
constexpr char32_t kFirstHiragana = 0x3041;
constexpr char32_t kLastHiragana = 0x3096;
constexpr char32_t kHiraganaToKatakana = 0x60;

constexpr char32_t kCombiningVoiced = 0x3099;
constexpr char32_t kCombiningSemiVoiced = 0x309A;
constexpr char32_t kSpacingVoiced = 0x309B;  // what the kana layout's ﾞ key types
constexpr char32_t kSpacingSemiVoiced = 0x309C;

// The half-width byte of each full-width character that has one, from the
// compatibility decomposition of the half-width forms: ｶ decomposes to カ,
// ﾞ to the combining voiced mark. The spacing marks stand for the same byte
// as the combining ones.
const std::map<char32_t, char>& HalfWidthBytes() {
  static const std::map<char32_t, char> bytes = [] {
    std::map<char32_t, char> table;
    for (char32_t c = kFirstHalfWidth; c <= kLastHalfWidth; ++c) {
      const QList<uint> fullWidth = QChar::decomposition(c).toUcs4();
      if (QChar::decompositionTag(c) == QChar::Narrow && fullWidth.size() == 1) {
        table[fullWidth.front()] = static_cast<char>(kFirstKanaByte + (c - kFirstHalfWidth));
      }
    }
    table[kSpacingVoiced] = table.at(kCombiningVoiced);
    table[kSpacingSemiVoiced] = table.at(kCombiningSemiVoiced);
    return table;
  }();
  return bytes;
}

char32_t AsKatakana(char32_t c) {
  return c >= kFirstHiragana && c <= kLastHiragana ? c + kHiraganaToKatakana : c;
}

// ガ as ｶﾞ: the canonical decomposition into base and marks, each part by
// its half-width byte.
std::optional<std::string> HalfWidthKana(char32_t c) {
  const char32_t katakana = AsKatakana(c);
  const QString parts = QString::fromUcs4(&katakana, 1).normalized(QString::NormalizationForm_D);
  std::string result;
  for (char32_t part : parts.toUcs4()) {
    auto it = HalfWidthBytes().find(part);
    if (it == HalfWidthBytes().end()) return std::nullopt;
    result += it->second;
  }
  return result;
}

// ａ as a: a full-width form whose compatibility decomposition is ASCII.
std::optional<char> NarrowAscii(char32_t c) {
  if (QChar::decompositionTag(c) != QChar::Wide) return std::nullopt;
  const QList<uint> narrow = QChar::decomposition(c).toUcs4();
  if (narrow.size() != 1 || narrow.front() < 0x20 || narrow.front() > 0x7E) return std::nullopt;
  return static_cast<char>(narrow.front());
}

std::string CharacterBytes(char32_t c) {
  if (auto kana = HalfWidthKana(c)) return *kana;
  if (auto ascii = NarrowAscii(c)) return std::string(1, *ascii);
  return ToCp932(QString::fromUcs4(&c, 1)).value_or(std::string());
}

}  // namespace

std::string PracticeBytes(const QString& text) {
  std::string bytes;
  for (char32_t c : text.toUcs4()) bytes += CharacterBytes(c);
  return bytes;
}

std::optional<std::uint8_t> KanaKeysymByte(quint32 keysym) {
  if (keysym < kKanaKeysymOffset + kFirstKanaByte || keysym > kKanaKeysymOffset + kLastKanaByte) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(keysym - kKanaKeysymOffset);
}

}  // namespace tamoro
