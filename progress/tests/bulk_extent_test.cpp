// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/bulk_extent.h"

#include <gtest/gtest.h>

namespace tamoro {
namespace {

// One column per value, its rolling average the value itself unless given.
std::vector<ChartColumn> Columns(const std::vector<double>& values) {
  std::vector<ChartColumn> columns;
  for (double value : values)
    columns.push_back({int(columns.size()), 1, 0, 0, {value, value, value, value, value}});
  return columns;
}

TEST(BulkExtent, FarValuesAreLeftOutOfTheScale) {
  struct Case {
    const char* what;
    std::vector<double> values;
    Extent extent;
  };
  const std::vector<double> weeks = {60, 58, 57, 55, 56, 54, 53, 52, 50, 51, 49, 48};
  std::vector<double> beginner = {123.4};
  beginner.insert(beginner.end(), weeks.begin(), weeks.end());
  std::vector<double> slip = weeks;
  slip.push_back(3.5);
  const Case cases[] = {
      {"none far", weeks, {48, 60}},
      {"a beginner's first challenge", beginner, {48, 60}},
      {"one far below", slip, {48, 60}},
      // With few columns every value counts: there is no bulk to tell.
      {"few columns", {123.4, 60, 55, 50}, {50, 123.4}},
      {"one column", {20}, {20, 20}},
  };
  for (const Case& c : cases) {
    const Extent extent = BulkExtent({Columns(c.values)});
    EXPECT_DOUBLE_EQ(extent.low, c.extent.low) << c.what;
    EXPECT_DOUBLE_EQ(extent.high, c.extent.high) << c.what;
  }
  EXPECT_DOUBLE_EQ(BulkExtent({}).high, 0);
}

// A column's spread and its rolling average count; the series of all
// courses together make the bulk.
TEST(BulkExtent, SpreadsAndRollingAveragesOfEveryCourse) {
  std::vector<ChartColumn> spread = Columns({50, 52, 54, 56, 58, 60, 51, 53});
  spread[2].spread.high = 70;
  spread[3].spread.rolling = 45;
  const Extent extent = BulkExtent({spread, Columns({55, 57, 59, 61, 50, 52, 54, 56})});
  EXPECT_DOUBLE_EQ(extent.low, 45);
  EXPECT_DOUBLE_EQ(extent.high, 70);
}

}  // namespace
}  // namespace tamoro
