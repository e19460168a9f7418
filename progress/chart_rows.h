// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window's charts, one row each: the measure it draws, its
// title, the unit its summary says, which way is better, and the tab that
// shows it (charts of one tab stand one above the other). The window is
// made from these rows.
#pragma once

#include <span>

#include "base/challenge_measures.h"

namespace tamoro {

struct ChartRow {
  Measure measure;
  const char* title;  // UTF-8, as the chart and a screen reader name it
  const char* unit;   // UTF-8, after each figure of the summary
  bool lowerIsBetter;
  const char* tab;  // UTF-8, the name of its tab
};

std::span<const ChartRow> ChartRows();

}  // namespace tamoro
