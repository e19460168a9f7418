// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice characters as a screen reader is given them to say. Speech reads
// a kana or a letter as it is, but says nothing for a space or a lone
// voicing mark and the same for a small kana as for its full-size kana,
// while a learner has to type each of them as a key of its own.
#pragma once

#include <cstdint>
#include <string>

namespace tamoro {

// The code page 932 byte `code` as a word speech says, in code page 932:
// スペース, 濁点 (ﾞ), 半濁点 (ﾟ), 小さいｯ for a small kana, any other
// character as it is.
std::string SpokenCode(std::uint8_t code);

}  // namespace tamoro
