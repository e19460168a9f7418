// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five best times of a fixed course, best first, 0 marking an empty place.
#pragma once

#include <cstdint>

#include "engine/stats_table.h"

namespace tamoro {

// Stores `time` (ticks) among the five best of statistics column 0..2 and
// returns the place 1..5 it now holds, or 0 when it gets none. A time equal
// to a listed one goes below it; place 5's old time is dropped.
int RankTimeInColumn(StatsTableCells& table, int column, std::uint32_t time);

}  // namespace tamoro
