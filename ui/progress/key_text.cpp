// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/key_text.h"

#include <string>

#include "ui/widgets/qt_text.h"

namespace tamoro {

// The printable ASCII bytes and the half-width katakana (161..223) are
// characters of one byte; any other byte shows as "?".
QString CharacterText(std::uint8_t code) {
  const bool oneByteCharacter = (code >= 33 && code <= 126) || (code >= 161 && code <= 223);
  return oneByteCharacter ? FromCp932(std::string(1, static_cast<char>(code)))
                          : QStringLiteral("?");
}

QString SecondsText(double seconds) { return QString::number(seconds, 'f', 2); }

QString PercentText(double percent) { return QString::number(percent, 'f', 1); }

}  // namespace tamoro
