// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_lines.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "settings/text_mode_file.h"

namespace tamoro {
namespace {

// Calls `take` with each non-empty line of `bytes` before the first byte 26.
void ForEachLine(std::string_view bytes, const std::function<void(std::string_view)>& take) {
  // Without a byte 26, find gives npos and the minimum keeps the whole text.
  bytes = bytes.substr(0, std::min(bytes.find(kTextEndByte), bytes.size()));
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    if (end > 0) take(bytes.substr(0, end));
    // Steps over one line end at a time: after the CR of a CR LF, the LF leaves an empty piece
    // that is not passed on. The minimum covers a last line without a line end.
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
}

}  // namespace

bool KeepsEveryLine(std::string_view oldBytes, std::string_view newBytes,
                    const std::vector<std::string>& replacedLines) {
  std::unordered_map<std::string_view, std::size_t> newLines;
  ForEachLine(newBytes, [&](std::string_view line) { ++newLines[line]; });
  const std::unordered_set<std::string_view> replaced(replacedLines.begin(), replacedLines.end());
  bool kept = true;
  ForEachLine(oldBytes, [&](std::string_view line) {
    auto found = newLines.find(line);
    if (found != newLines.end() && found->second > 0) {
      // Each match uses up one copy, so two equal old lines need two in the new text; with only
      // one, the second must be among the replaced lines.
      --found->second;
    } else if (!replaced.contains(line)) {
      kept = false;
    }
  });
  return kept;
}

}  // namespace tamoro
