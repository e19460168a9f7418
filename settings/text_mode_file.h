// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text-mode file access as the profile file needs it: on reading, a line
// ends in LF, CR LF or a CR alone (as some editors and older systems write
// it), every such end reads as one LF, and a byte 26 ends the file; on
// writing, every LF becomes CR LF. The bytes from a byte 26 on are kept
// apart, so that a rewrite can put them back as they were: a single corrupt
// byte must not cut off the rest of the file.
#pragma once

#include <string>
#include <string_view>

namespace tamoro {

inline constexpr char kTextEndByte = 26;

struct TextModeContent {
  std::string text;      // what text mode reads: line ends as LF, up to the first byte 26
  std::string afterEnd;  // the bytes from that byte 26 on, as they stand ("" without one)
};

// A file's bytes as text mode reads them.
TextModeContent SplitTextMode(std::string_view bytes);

// `text` with every LF written as CR LF.
std::string WithCrLfLineEnds(std::string_view text);

}  // namespace tamoro
