// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/cp932.h"

#include <gtest/gtest.h>

#include "base/decimal.h"

namespace tamoro {
namespace {

TEST(Cp932, ConvertsProgramTextsBothWays) {
  EXPECT_EQ(Sjis("秒"), "\x95\x62");
  EXPECT_EQ(Sjis("～"), "\x81\x60");
  // Half-width katakana take one byte, unlike the two-byte characters above.
  EXPECT_EQ(Sjis("ｱ"), "\xB1");
  EXPECT_EQ(Utf8FromCp932("\x81\x60"), "～");
  EXPECT_EQ(Utf8FromCp932(Sjis("その調子！！")), "その調子！！");
}

TEST(Cp932, RefusesTextWithoutCp932Form) {
  EXPECT_FALSE(TryCp932FromUtf8("\xF0\x9F\x98\x80").has_value());  // an emoji
  // The byte FF cannot occur anywhere in UTF-8, so this fails on malformed input rather than on a
  // missing mapping.
  EXPECT_FALSE(TryCp932FromUtf8("\xFF").has_value());              // not UTF-8
}

TEST(Cp932, BoundedCopyNeverSplitsACharacter) {
  const std::string name = Sjis("aあb");  // 1 + 2 + 1 bytes
  // The limit falls between the two bytes of あ, so the whole character is left out.
  EXPECT_EQ(BoundedCopy(name, 2), "a");
  EXPECT_EQ(BoundedCopy(name, 3), Sjis("aあ"));
  EXPECT_EQ(BoundedCopy("ab\x82", 9), "ab");  // a lead byte at the very end is dropped
}

TEST(Decimal, ReadsLikeASixteenBitAtoi) {
  struct Case {
    const char* text;
    std::int16_t value;
  } cases[] = {{"20", 20},       {"  -7x", -7},     {"+3", 3},    {"", 0},   {"x5", 0},
               {"32767", 32767}, {"32768", -32768}, {"65536", 0}, {"1e2", 1}};
  // 32768 is one past the range and wraps to -32768; "1e2" stops at the "e" and gives 1. The text
  // is printed to identify a failing case.
  for (const Case& c : cases) EXPECT_EQ(DecimalValue(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tamoro
