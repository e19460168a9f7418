// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal conversions of the program's 16-bit numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamoro {

// Leading white space and one sign are allowed, reading stops at the first
// non-digit, no digit gives 0. The value is taken as a signed 16-bit number:
// digits beyond its range wrap modulo 65536, as a 16-bit int would.
std::int16_t DecimalValue(std::string_view text);

// Signed decimal with no leading spaces or zeros.
std::string DecimalText(long value);

}  // namespace tamoro
