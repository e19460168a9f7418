// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Characters as a screen reader is given them to say
// (engine/spoken_code.h names the practice characters).
#pragma once

#include <QChar>
#include <QString>

namespace tamoro {

// `character` as a word speech says: スペース, 濁点 (ﾞ), 半濁点 (ﾟ),
// 小さいｯ for a small kana, any other character as it is.
// Characters of more than one code page 932 byte stay as they are.
QString SpokenCharacter(QChar character);

}  // namespace tamoro
