// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tamoro {
namespace {

// Runs one whole conversion. With `replace`, an unconvertible input byte is
// written as `replacement` and skipped; without it the conversion fails.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view input,
                                   std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  bool ok = true;
  // Each pass resumes where iconv left `in` and `inLeft`. Empty input skips the loop and gives an
  // empty string, not nullopt.
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Appended before the result is looked at, because iconv may have converted some characters
    // before it stopped at an error.
    out.append(buffer, outPtr - buffer);
    if (rc != static_cast<std::size_t>(-1)) continue;
    // E2BIG only means that the 256 bytes are used up; the next pass goes on with an emptied
    // buffer.
    if (errno == E2BIG) continue;
    if (replacement.empty()) {
      ok = false;
      break;
    }
    out.append(replacement);
    // Only one byte is skipped, so the byte after a bad one still gets its own chance to convert.
    ++in;
    --inLeft;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> TryCp932FromUtf8(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, {});
}

std::string Sjis(std::string_view utf8) {
  std::optional<std::string> converted = TryCp932FromUtf8(utf8);
  if (!converted) {
    std::fprintf(stderr, "tamoro: text has no code page 932 form: %.*s\n",
                 static_cast<int>(utf8.size()), utf8.data());
    std::abort();
  }
  return *converted;
}

std::string Utf8FromCp932(std::string_view cp932) {
  // With a replacement given, only a failed iconv_open yields nullopt, which becomes an empty
  // string here.
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD").value_or(std::string());
}

std::string BoundedCopy(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t width = IsLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    // For 61 82 A0 and a limit of 2, `end` reaches 1; the next character would end at 3, so only
    // 61 is kept.
    if (end + width > maxBytes || end + width > text.size()) break;
    end += width;
  }
  return std::string(text.substr(0, end));
}

}  // namespace tamoro
