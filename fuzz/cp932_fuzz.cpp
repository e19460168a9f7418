// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The code page 932 conversion: fuzzed bytes as code page 932 and as UTF-8,
// and a width for the bounded copy. Decoding always gives valid UTF-8, a
// text that encodes round-trips, and a bounded copy is the longest prefix
// within the width that splits no double-byte character.
#include "base/cp932.h"
#include "fuzz/fuzz_support.h"

namespace {

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Where the characters of `text` end, by the lead-byte rule.
bool EndsOnACharacter(std::string_view text, std::size_t end) {
  std::size_t at = 0;
  while (at < end) at += tamoro::IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
  return at == end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tamoro;
  fuzz::Input input(data, size);
  const std::size_t width = input.Byte();
  const std::string bytes = input.Rest();

  const std::string decoded = Utf8FromCp932(bytes);
  fuzz::Check(IsValidUtf8(decoded), "decoding gives valid UTF-8");
  if (const auto encoded = TryCp932FromUtf8(decoded)) {
    fuzz::Check(Utf8FromCp932(*encoded) == decoded, "a decoded text encodes and decodes again");
  }
  if (const auto encoded = TryCp932FromUtf8(bytes)) {
    const auto again = TryCp932FromUtf8(Utf8FromCp932(*encoded));
    fuzz::Check(again && *again == *encoded, "an encoded text decodes and encodes again");
  }

  const std::string copy = BoundedCopy(bytes, width);
  fuzz::Check(copy.size() <= width && bytes.compare(0, copy.size(), copy) == 0,
              "a bounded copy is a prefix within the width");
  fuzz::Check(EndsOnACharacter(bytes, copy.size()),
              "a bounded copy splits no double-byte character");
  if (copy.size() < bytes.size()) {
    const std::size_t next = IsLeadByte(static_cast<unsigned char>(bytes[copy.size()])) ? 2 : 1;
    fuzz::Check(copy.size() + next > width || copy.size() + next > bytes.size(),
                "a bounded copy is the longest one");
  }
  return 0;
}
