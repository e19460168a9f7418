// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The values a stored row may hold. The database is outside input: a row
// another program or a damaged disk wrote may hold any integer, and a time
// of -2^63 or a count of 2^40 would size a range, an allocation or a chart.
// A row with a value outside these bounds is skipped as a whole.
#pragma once

#include <cstdint>

namespace tamoro {

// 1970-01-01 .. 9999-12-31 23:59:59 UTC.
inline constexpr std::int64_t kEarliestFinishUtc = 0;
inline constexpr std::int64_t kLatestFinishUtc = 253'402'300'799;
// Local offsets from UTC lie within a day either way.
inline constexpr std::int64_t kWidestUtcOffset = 24 * 3600;

// Each column within the range of the field it is read into.
struct StoredChallengeValues {
  std::int64_t finishedUtc;
  std::int64_t utcOffset;
  std::int64_t targetCount;  // std::int16_t
  std::int64_t ticks;        // std::uint16_t
  std::int64_t wrongKeys;    // std::int16_t
  std::int64_t hits;         // std::uint32_t
};
bool WithinBounds(const StoredChallengeValues& values);

// A row of challenge_days: a local day within a day of the finishes
// bounds, a count of at least one that fits std::uint32_t, the first and
// last finish within bounds and in order, and every measure a finite
// value from 0 to 10^8 (a time, a speed, a share).
struct StoredDayValues {
  std::int64_t day;
  std::int64_t count;
  std::int64_t firstUtc;
  std::int64_t lastUtc;
};
bool DayWithinBounds(const StoredDayValues& values);
bool MeasureWithinBounds(double value);

// A character code (one byte) and its figures (each std::uint32_t).
bool KeyWithinBounds(std::int64_t code, std::int64_t hits, std::int64_t misses,
                     std::int64_t hitTicks);

// The same bounds as SQL conditions, for the sums that read no row one by
// one; macros, so that they join the statements' literals. On the columns
// of challenge_keys under the alias k:
#define TAMORO_KEY_ROW_BOUNDS_SQL                                 \
  " k.code BETWEEN 0 AND 255 AND k.hits BETWEEN 0 AND 4294967295" \
  " AND k.misses BETWEEN 0 AND 4294967295 AND k.hit_ticks BETWEEN 0 AND 4294967295 "
// On those of key_totals under the alias k, each a sum of many challenges
// below 2^40, so that the sum over the 2^17 periods from 1970 to 9999 stays
// below 2^63:
#define TAMORO_PERIOD_TOTAL_BOUNDS_SQL                               \
  " k.code BETWEEN 0 AND 255 AND k.hits BETWEEN 0 AND 1099511627775" \
  " AND k.misses BETWEEN 0 AND 1099511627775 AND k.hit_ticks BETWEEN 0 AND 1099511627775 "
// The time of a stored challenge is bounded by the parameters of each
// statement instead (history_store.cpp: WithinStoredTimes), as SQLite
// searches an index by the wider of two bounds on the same column.

}  // namespace tamoro
