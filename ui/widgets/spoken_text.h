// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Characters as a screen reader is given them to say. Speech reads a kana
// or a letter as it is, but says nothing for a space or a lone voicing
// mark and the same for a small kana as for its full-size kana, while a
// learner has to type each of them as a key of its own.
#pragma once

#include <QChar>
#include <QString>

namespace tamoro {

// `character` as a word speech says: スペース, 濁点 (ﾞ), 半濁点 (ﾟ),
// 小さいｯ for a small kana, any other character as it is.
QString SpokenCharacter(QChar character);

}  // namespace tamoro
