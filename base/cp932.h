// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between UTF-8 and code page 932 (Shift-JIS as Windows extends it).
//
// Every text inside Tamoro is held as code page 932 bytes, because widths and
// limits are counted in those bytes. Source literals are written in UTF-8 and
// converted once through Sjis(); the Qt side converts user input and display
// text through the same two functions, so this file is the only place where
// the encodings meet. glibc iconv's "CP932" is used rather than "SHIFT_JIS":
// only CP932 maps U+FF5E (～) to 81 60 and round-trips every text here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamoro {

// UTF-8 to code page 932; nullopt when a character has no code page 932 form
// or the input is not valid UTF-8.
std::optional<std::string> TryCp932FromUtf8(std::string_view utf8);

// UTF-8 to code page 932 for the program's own literals, which are known to
// convert; a literal that does not is a programming error and aborts.
std::string Sjis(std::string_view utf8);

// Code page 932 to UTF-8. A byte sequence with no mapping becomes U+FFFD, so
// a damaged name or file content still shows instead of vanishing.
std::string Utf8FromCp932(std::string_view cp932);

// True for a byte that opens a double-byte character in code page 932.
constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The longest prefix of `text` of at most `maxBytes` bytes that does not end
// in the first half of a double-byte character. Used for every fixed-width
// field (user names, the custom count, the file pattern).
std::string BoundedCopy(std::string_view text, std::size_t maxBytes);

}  // namespace tamoro
