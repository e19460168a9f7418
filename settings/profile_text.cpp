// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_text.h"

#include <optional>

#include "settings/profile_file.h"
#include "settings/profile_lines.h"
#include "settings/profile_scan.h"
#include "settings/text_mode_file.h"

namespace tamoro {
namespace {

// Keys and values are zero-terminated texts: a NUL byte in a line ends them.
std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// Whether `line` is a line of `key`. A key cut off by the end of the file
// has no "=" and so no value to read or replace.
bool IsLineOf(const ProfileLine& line, std::string_view key) {
  return line.keyEnded && UpToNul(line.key) == key;
}

// The line as it stands in the text: the key's last line with the value.
std::string WholeLine(const ProfileLine& line) {
  const std::size_t lastLineFeed = line.keyPart.rfind('\n');
  const std::string_view keyLine =
      lastLineFeed == std::string_view::npos ? line.keyPart : line.keyPart.substr(lastLineFeed + 1);
  return std::string(keyLine).append(line.value);
}

// The rewritten text, or nullopt when a line breaks the key limit. Each
// line whose value is replaced is added to `replacedLines`.
std::optional<std::string> Rewritten(std::string_view text, std::string_view key,
                                     std::string_view value, int& replaced,
                                     std::vector<std::string>& replacedLines) {
  ProfileScanner scanner(text);
  std::string out;
  out.reserve(text.size() + value.size() + 1);
  for (;;) {
    ProfileLine line;
    ProfileScanner::Step step = scanner.Next(line);
    if (step == ProfileScanner::Step::LimitBroken) return std::nullopt;
    out.append(line.keyPart);
    if (step == ProfileScanner::Step::End) return out;
    if (IsLineOf(line, key)) {
      out.append(value).push_back('\n');
      replaced = 1;
      replacedLines.push_back(WholeLine(line));
    } else {
      out.append(line.linePart);
    }
    if (scanner.AtEnd()) return out;
  }
}

}  // namespace

bool StorableProfileValue(std::string_view value) {
  return value.size() <= kMaxProfileValueBytes &&
         value.find_first_of(std::string_view("\n\r\x1a", 3)) == std::string_view::npos;
}

std::string ProfileValueOf(std::string_view text, std::string_view key) {
  ProfileScanner scanner(text);
  for (;;) {
    ProfileLine line;
    if (scanner.Next(line) != ProfileScanner::Step::Line) return {};
    // A line too long to read is passed over; the writer still replaces it.
    if (IsLineOf(line, key) && !line.valueTooLong) return std::string(UpToNul(line.value));
    if (scanner.AtEnd()) return {};
  }
}

ProfileRewrite RewriteProfile(std::string_view fileBytes, const ProfileEdits& edits) {
  using Outcome = ProfileRewriteOutcome;
  const std::vector<int> none(edits.size(), 0);
  TextModeContent content = SplitTextMode(fileBytes);
  std::vector<int> replaced = none;
  std::vector<std::string> replacedLines;
  bool anyStored = false;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const ProfileEdit& edit = edits[i];
    if (StorableProfileValue(edit.value)) {
      std::optional<std::string> out =
          Rewritten(content.text, edit.key, edit.value, replaced[i], replacedLines);
      if (!out) return {Outcome::KeyTooLong, {}, none};
      content.text = std::move(*out);
      anyStored = true;
    }
    if (edit.lineRequired && replaced[i] == 0) return {Outcome::LineMissing, {}, none};
  }
  if (!anyStored) return {Outcome::NothingStorable, {}, none};
  // The bytes from a byte 26 on stay as they were behind the rewritten text.
  std::string bytes = WithCrLfLineEnds(content.text) + content.afterEnd;
  if (!KeepsEveryLine(fileBytes, bytes, replacedLines)) return {Outcome::LinesLost, {}, none};
  return {Outcome::Rewritten, std::move(bytes), std::move(replaced)};
}

}  // namespace tamoro
