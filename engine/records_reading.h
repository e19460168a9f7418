// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window's caption and what a screen reader reads of the
// window: the figures it paints as lines of text, computed from the
// statistics table alone. All texts are code page 932.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/stats_table.h"

namespace tamoro {

// The records window's views (its ViewMode): 0 before set-up, showing nothing.
inline constexpr std::int16_t kBestTimeView = 1;
inline constexpr std::int16_t kMissRateView = 2;

// `user` followed by "さんのベストタイム" or "さんのミスタイプ率"; empty for
// any other view.
std::string RecordsCaption(const std::string& user, std::int16_t view);

// The view as lines: the caption first, then
// - best times: one line per fixed course, its name and the places and the
//   average the window shows ("Vexlaコース: 1位 45.3秒、2位 60秒、平均 52.7秒"),
//   "記録なし" after the name when it shows none;
// - mistype rates: one line per character listed, highest rate first, with
//   its place, the character as speech says it and the rate
//   ("1. 小さいｯ 33.3%"), or one line saying that there is none.
// No lines at all for any other view.
std::vector<std::string> RecordsLines(const StatsTableCells& table, const std::string& user,
                                      std::int16_t view);

}  // namespace tamoro
