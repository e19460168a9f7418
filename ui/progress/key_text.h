// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice character as the progress window shows it: ASCII as itself,
// a half-width katakana byte as that kana.
#pragma once

#include <QString>

#include <cstdint>

namespace tamoro {

QString CharacterText(std::uint8_t code);

// Seconds and percentages as the window shows them: "0.35", "12.5".
QString SecondsText(double seconds);
QString PercentText(double percent);

}  // namespace tamoro
