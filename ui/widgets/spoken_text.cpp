// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/spoken_text.h"

#include "engine/spoken_code.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

// Looks up a spoken word only for a character that is exactly one code page 932 byte; one that
// cannot be encoded comes back unchanged.
QString SpokenCharacter(QChar character) {
  const std::optional<std::string> code = ToCp932(QString(character));
  if (!code || code->size() != 1) return character;
  return FromCp932(SpokenCode(static_cast<std::uint8_t>(code->front())));
}

}  // namespace tamoro
