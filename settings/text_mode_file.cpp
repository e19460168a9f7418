// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/text_mode_file.h"

#include <algorithm>

namespace tamoro {

// CR bytes followed (after more CR bytes) by an LF belong to that LF's line
// end and are dropped, as text mode always did; any other CR ends a line.
TextModeContent SplitTextMode(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, std::min(bytes.find(kTextEndByte), bytes.size()));
  TextModeContent content;
  content.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '\r') {
      content.text.push_back(text[i++]);
      continue;
    }
    const std::size_t runEnd = std::min(text.find_first_not_of('\r', i), text.size());
    if (runEnd == text.size() || text[runEnd] != '\n') content.text.append(runEnd - i, '\n');
    i = runEnd;
  }
  content.afterEnd = bytes.substr(text.size());
  return content;
}

std::string WithCrLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace tamoro
