// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check every rewrite of the profile passes before it is written: the
// new file holds every line the old one had, but for the lines whose values
// the rewrite replaced. Lines are taken from the files' bytes before the
// first byte 26 (the rest is carried over as it stands), split at every CR
// and LF, independently of how the reader splits them: a fault there, which
// would read several lines as one, is caught instead of losing the lines
// behind the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamoro {

// Whether every non-empty line of `oldBytes` is also a line of `newBytes`
// (each as often as it stood in the old file) or is one of `replacedLines`.
bool KeepsEveryLine(std::string_view oldBytes, std::string_view newBytes,
                    const std::vector<std::string>& replacedLines);

}  // namespace tamoro
