// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/key_text.h"

namespace tamoro {

QString CharacterText(std::uint8_t code) {
  // Code page 932 bytes 161..223 are the half-width katakana U+FF61..U+FF9F.
  if (code >= 161 && code <= 223) return QString(QChar(char16_t(0xFF61 + code - 161)));
  if (code >= 33 && code <= 126) return QString(QChar(char16_t(code)));
  return QStringLiteral("?");
}

QString SecondsText(double seconds) { return QString::number(seconds, 'f', 2); }

QString PercentText(double percent) { return QString::number(percent, 'f', 1); }

}  // namespace tamoro
