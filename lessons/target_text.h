// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The target time per key as the lesson dialog shows and takes it: seconds
// with one decimal ("1.0"), held as tenths of a second.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamoro::lessons {

inline constexpr int kDefaultTargetTenths = 10;
inline constexpr int kShortestTargetTenths = 1;
inline constexpr int kLongestTargetTenths = 99;

// "1.0" for 10.
std::string TargetText(int tenths);

// The tenths of "1.0", "0.8", "2", "2." or ".5" (blanks around it allowed);
// nullopt for anything else or a value outside 0.1..9.9 seconds.
std::optional<int> TargetTenths(std::string_view text);

}  // namespace tamoro::lessons
