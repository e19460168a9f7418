// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/target_text.h"

#include <gtest/gtest.h>

namespace tamoro::lessons {
namespace {

// Checks reading and showing of the target time against fixed pairs, including both ends of the
// range and the short forms a user may type.
TEST(TargetText, ReadsSecondsWithOneDecimal) {
  struct Case {
    const char* text;
    std::optional<int> tenths;
  } cases[] = {
      {"1.0", 10},
      {"0.8", 8},
      {"2", 20},
      {"2.", 20},
      {".5", 5},
      {" 1.5 ", 15},
      {"9.9", 99},
      {"0.1", 1},
      {"0.0", std::nullopt},
      {"0", std::nullopt},
      {"10", std::nullopt},
      {"1.25", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-1", std::nullopt},
      {"1,0", std::nullopt},
      {"a", std::nullopt},
  };
  // "10" and "1.25" fail on the number of digits, "0.0" and "0" on the range, and "1,0" because
  // without a point it is three characters of whole part.
  for (const Case& c : cases) EXPECT_EQ(TargetTenths(c.text), c.tenths) << c.text;
}

TEST(TargetText, ShowsTenthsAsSeconds) {
  EXPECT_EQ(TargetText(10), "1.0");
  EXPECT_EQ(TargetText(7), "0.7");
  EXPECT_EQ(TargetText(99), "9.9");
}

}  // namespace
}  // namespace tamoro::lessons
