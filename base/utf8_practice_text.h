// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice files written in UTF-8, as editors on Linux write them. A file
// whose bytes are valid UTF-8 and either begin with a byte order mark or hold
// a kana or full-width form (each a character of three bytes) is taken as
// UTF-8 and given as the bytes a code page 932 file of the same text holds,
// its kana in half-width katakana as the kana keyboard types them; any other
// file (ASCII, code page 932) is read byte for byte. Code page 932 text is
// almost never such UTF-8: its double-byte characters and half-width
// katakana begin with bytes UTF-8 only uses inside a character, and what
// does decode (ﾃｽ, ﾃｽ燿) gives characters of no practice byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamoro {

// The code page 932 bytes of the UTF-8 text `bytes`, the first bytes of a
// practice file; `mayGoOn` says the file may go on past them, so that a
// character cut at their end is left out. The text up to a byte 26 (the
// end-of-file mark; nothing after it is read) must be valid UTF-8 with a
// byte order mark or a kana or full-width form, else nullopt. Katakana and hiragana become
// half-width katakana (ガ as ｶﾞ), full-width ASCII its ASCII byte, the kana punctuation its
// half-width form; a character without a code page 932 practice byte (a kanji, a byte order mark)
// is left out.
std::optional<std::string> PracticeBytesOfUtf8(std::string_view bytes, bool mayGoOn);

}  // namespace tamoro
