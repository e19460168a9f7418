// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/chart_rows.h"

namespace tamoro {
namespace {

constexpr ChartRow kChartRows[] = {
    {Measure::Seconds, "時間(秒)", "秒", true, "時間"},
    {Measure::CharactersPerMinute, "速さ(文字/分)", "文字/分", false, "速さと正確さ"},
    {Measure::Accuracy, "正確さ(%)", "%", false, "速さと正確さ"},
};

}  // namespace

std::span<const ChartRow> ChartRows() { return kChartRows; }

}  // namespace tamoro
