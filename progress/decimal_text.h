// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers with one decimal as the progress window writes them, a point
// whatever the locale.
#pragma once

#include <string>

namespace tamoro {

// `value` with one decimal, always: "45.3", "60.0".
std::string FixedOneDecimal(double value);

// `value` with one decimal, a trailing ".0" dropped ("45.3", "60"), and
// never "-0".
std::string OneDecimalText(double value);

}  // namespace tamoro
