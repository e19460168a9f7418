// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of a lesson's text as they are written, line by line, for the
// line above the one to type: each word of a line of 20 cells with the cell
// it starts on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports.h"

namespace tamoro::lessons {

// How a word of practice bytes is written (code page 932).
using WrittenOf = std::function<std::string(std::string_view word)>;

// The words of `text` (lines of 20 cells, words separated by spaces), each
// as `writtenOf` writes it, line by line.
std::vector<WrittenLine> WrittenLinesOf(std::string_view text, const WrittenOf& writtenOf);

}  // namespace tamoro::lessons
