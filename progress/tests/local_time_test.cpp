// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/local_time.h"

#include <gtest/gtest.h>

namespace tamoro {
namespace {

struct LocalCase {
  std::int64_t utc;
  std::int32_t offset;
  const char* iso;
  std::int64_t dayStart;
};

class LocalTimeTest : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalTimeTest, IsoTextAndStartOfDay) {
  const LocalCase& c = GetParam();
  EXPECT_EQ(IsoLocalTime(c.utc, c.offset), c.iso);
  EXPECT_EQ(StartOfLocalDay(c.utc, c.offset), c.dayStart);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LocalTimeTest,
    ::testing::Values(LocalCase{0, 0, "1970-01-01T00:00:00+00:00", 0},
                      // 01:25:13 UTC is already the afternoon in Japan.
                      LocalCase{1797816313, 9 * 3600, "2026-12-21T10:25:13+09:00", 1797778800},
                      // 23:00 UTC on the 20th is the 21st in Japan and still the 20th in New York.
                      LocalCase{1797807600, 9 * 3600, "2026-12-21T08:00:00+09:00", 1797778800},
                      LocalCase{1797807600, -5 * 3600, "2026-12-20T18:00:00-05:00", 1797742800},
                      // Half-hour offsets and moments before the epoch.
                      LocalCase{0, -(5 * 3600 + 1800), "1969-12-31T18:30:00-05:30", -86400 + 19800},
                      LocalCase{-3600, 0, "1969-12-31T23:00:00+00:00", -86400},
                      // The leap day.
                      LocalCase{951782400, 0, "2000-02-29T00:00:00+00:00", 951782400}));

TEST(LocalTime, StartOfMonthUnderAnOffset) {
  EXPECT_EQ(StartOfLocalMonth(2026, 12, 9 * 3600), 1796050800);  // 2026-12-01T00:00+09:00
  EXPECT_EQ(StartOfLocalMonth(1970, 1, 0), 0);
}

}  // namespace
}  // namespace tamoro
