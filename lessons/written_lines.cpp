// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/written_lines.h"

#include "lessons/text_generator.h"

namespace tamoro::lessons {

// Cuts the text into lines of kLessonLineCells and looks up each run of non-spaces through
// `writtenOf`, keeping its start cell within the line. A line of spaces gives an empty entry, so
// indices still match the text's lines; empty text gives none.
std::vector<WrittenLine> WrittenLinesOf(std::string_view text, const WrittenOf& writtenOf) {
  std::vector<WrittenLine> lines;
  for (std::size_t start = 0; start < text.size(); start += kLessonLineCells) {
    const std::string_view cells = text.substr(start, kLessonLineCells);
    WrittenLine& line = lines.emplace_back();
    for (std::size_t at = cells.find_first_not_of(' '); at != std::string_view::npos;) {
      const std::size_t end = std::min(cells.find(' ', at), cells.size());
      line.push_back({static_cast<int>(at), writtenOf(cells.substr(at, end - at))});
      at = cells.find_first_not_of(' ', end);
    }
  }
  return lines;
}

}  // namespace tamoro::lessons
