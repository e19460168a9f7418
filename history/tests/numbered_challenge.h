// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Challenges whose every figure follows from one number, so that a reader
// can tell a whole stored challenge from a torn one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/finished_challenge.h"

namespace tamoro {

// Challenge number n (1, 2, ...): finished at second n, 20 to 30 different
// characters, about 40 keystrokes, as a challenge of 40 characters has.
FinishedChallenge NumberedChallenge(std::int64_t n, const std::string& user);

}  // namespace tamoro
