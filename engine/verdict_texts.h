// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's canned comments at the end of a challenge, in code page 932.
#pragma once

#include <cstdint>
#include <string>

#include "engine/course.h"

namespace tamoro {

inline constexpr int kBandCount = 13;
inline constexpr int kTipCount = 11;

// Place 1..5 of a fixed course's best times, naming the course.
const std::string& PlaceText(Course course, int place);
// Band 0 (20 s or more slower than the average) .. 12 (more than 15 s faster).
const std::string& BandText(Course course, int band);
// Tip 0..10 for the custom course.
const std::string& TipText(int index);
// While a fixed course has 25 or fewer counted challenges, or no course is marked.
const std::string& WaitingText();
// The second line about mistypes, line feed included.
std::string MistypeRemark(std::int16_t missCount);

}  // namespace tamoro
