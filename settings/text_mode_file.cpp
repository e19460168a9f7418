// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/text_mode_file.h"

#include <algorithm>

#include "base/regular_file.h"

namespace tamoro {

TextModeContent SplitTextMode(std::string_view bytes) {
  const std::size_t end = std::min(bytes.find(kTextEndByte), bytes.size());
  TextModeContent content;
  content.text.reserve(end);
  for (char c : bytes.substr(0, end)) {
    if (c != '\r') content.text.push_back(c);
  }
  content.afterEnd = bytes.substr(end);
  return content;
}

std::optional<TextModeContent> ReadTextModeFile(const std::string& path) {
  std::optional<std::string> bytes = ReadRegularFile(path, std::string::npos);
  if (!bytes) return std::nullopt;
  return SplitTextMode(*bytes);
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
