// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/target_text.h"

namespace tamoro::lessons {
namespace {

// Converts the target time between text and whole tenths of a second. Reading trims spaces, splits
// at the first point and takes at most one digit on each side, so the sum stays within 0 to 99
// before the range check.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string TargetText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::optional<int> TargetTenths(std::string_view text) {
  text = Trimmed(text);
  const std::size_t point = text.find('.');
  // Without a point `point` is npos, and substr then takes the whole text.
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // A lone "." has no digit on either side and is refused here; "1.." passes and fails the digit
  // check below.
  if (whole.size() > 1 || fraction.size() > 1 || (whole.empty() && fraction.empty())) {
    return std::nullopt;
  }
  if ((!whole.empty() && !IsDigit(whole[0])) || (!fraction.empty() && !IsDigit(fraction[0]))) {
    return std::nullopt;
  }
  const int tenths =
      (whole.empty() ? 0 : whole[0] - '0') * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  // Reached by zero, as in "0.0", which is well formed but too short.
  if (tenths < kShortestTargetTenths || tenths > kLongestTargetTenths) return std::nullopt;
  return tenths;
}

}  // namespace tamoro::lessons
