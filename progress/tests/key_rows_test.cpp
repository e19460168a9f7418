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
  };
  for (const Case& c : {
           Case{{'a', 3, 1, 12}, 25, 0.4},
           Case{{'b', 4, 0, 2}, 0, 0.05},
           Case{{0xB1, 0, 5, 0}, 100, 0},  // misses only: no time per hit
           Case{{'c', 0, 0, 0}, 0, 0},
       }) {
    KeyRow row = RowOf(c.total);
    EXPECT_EQ(row.code, c.total.code);
    EXPECT_DOUBLE_EQ(row.missRate, c.missRate) << int(c.total.code);
    EXPECT_DOUBLE_EQ(row.meanSeconds, c.meanSeconds) << int(c.total.code);
  }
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
