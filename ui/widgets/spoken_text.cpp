// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/spoken_text.h"

namespace tamoro {

namespace {

// The half-width small kana ｧ..ｯ.
constexpr char16_t kFirstSmallKana = u'\uFF67';
constexpr char16_t kLastSmallKana = u'\uFF6F';

}  // namespace

QString SpokenCharacter(QChar character) {
  switch (character.unicode()) {
    case u' ':
      return QStringLiteral("スペース");
    case u'\uFF9E':
      return QStringLiteral("濁点");
    case u'\uFF9F':
      return QStringLiteral("半濁点");
    default:
      break;
  }
  if (character.unicode() >= kFirstSmallKana && character.unicode() <= kLastSmallKana)
    return QStringLiteral("小さい") + character;
  return character;
}

}  // namespace tamoro
