// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/key_rows.h"

#include <gtest/gtest.h>

namespace tamoro {
namespace {

TEST(KeyRows, FiguresOfOneKey) {
  struct Case {
    KeyTotal total;
    double missRate;
    double meanSeconds;
    bool uncertain;
  };
  for (const Case& c : {
           Case{{'a', 3, 1, 12}, 25, 0.4, true},
           Case{{'b', 4, 0, 2}, 0, 0.05, true},
           Case{{0xB1, 0, 5, 0}, 100, 0, true},  // misses only: no time per hit
           Case{{'c', 0, 0, 0}, 0, 0, true},
           // 19 keystrokes are too few to tell, 20 are enough.
           Case{{'d', 15, 4, 30}, 4 * 100.0 / 19, 0.2, true},
           Case{{'e', 16, 4, 32}, 20, 0.2, false},
           Case{{0xB9, 60, 21, 120}, 21 * 100.0 / 81, 0.2, false},
       }) {
    KeyRow row = RowOf(c.total);
    EXPECT_EQ(row.code, c.total.code);
    EXPECT_DOUBLE_EQ(row.missRate, c.missRate) << int(c.total.code);
    EXPECT_DOUBLE_EQ(row.meanSeconds, c.meanSeconds) << int(c.total.code);
    EXPECT_EQ(row.uncertain, c.uncertain) << int(c.total.code);
  }
}

// Kana are the half-width katakana and their marks (0xA1..0xDF), ASCII the
// printable characters but the space.
TEST(KeyRows, KeysOfOneScript) {
  const std::vector<KeyTotal> totals = {{'!', 1, 0, 1},  {'~', 1, 0, 1}, {0xA1, 1, 0, 1},
                                        {0xDF, 1, 0, 1}, {'a', 1, 0, 1}, {0xB9, 1, 0, 1}};
  auto codes = [&](KeyScript script) {
    std::vector<std::uint8_t> kept;
    for (const KeyTotal& total : OfScript(totals, script)) kept.push_back(total.code);
    return kept;
  };
  EXPECT_EQ(codes(KeyScript::All).size(), totals.size());
  EXPECT_EQ(codes(KeyScript::Kana), (std::vector<std::uint8_t>{0xA1, 0xDF, 0xB9}));
  EXPECT_EQ(codes(KeyScript::Ascii), (std::vector<std::uint8_t>{'!', '~', 'a'}));
  EXPECT_FALSE(InScript(' ', KeyScript::Ascii));
  EXPECT_FALSE(InScript(0xE0, KeyScript::Kana));
}

TEST(KeyRows, SlowestFirstEqualTimesInCodeOrderUntypedKeysLeftOut) {
  std::vector<KeyTotal> totals = {
      {0xB1, 2, 0, 4},  // 0.2 s
      {'z', 1, 0, 5},   // 0.5 s
      {'a', 0, 0, 0},   // never typed
      {'b', 4, 2, 8},   // 0.2 s
      {'q', 0, 3, 0},   // no hit: 0 s, last
  };
  std::vector<std::uint8_t> order;
  for (const KeyRow& row : KeyRows(totals)) order.push_back(row.code);
  EXPECT_EQ(order, (std::vector<std::uint8_t>{'z', 'b', 0xB1, 'q'}));
}

}  // namespace
}  // namespace tamoro
