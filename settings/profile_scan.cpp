// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_scan.h"

#include "settings/profile_file.h"

namespace tamoro {

ProfileScanner::Step ProfileScanner::Next(ProfileLine& line) {
  const std::size_t start = pos_;
  line = ProfileLine{};
  while (pos_ < text_.size() && text_[pos_] != '=') {
    if (text_[pos_] != '\n') line.key.push_back(text_[pos_]);
    ++pos_;
  }
  // The key, and the "=" or the end mark after it, must fit the 20-byte key
  // buffer with its terminating zero.
  if (line.key.size() > kMaxProfileKeyBytes) return Step::LimitBroken;
  if (pos_ >= text_.size()) {
    line.keyPart = text_.substr(start);
    return line.key.empty() ? Step::End : Step::Line;
  }
  ++pos_;
  line.keyEnded = true;
  line.keyPart = text_.substr(start, pos_ - start);

  std::size_t lineFeed = text_.find('\n', pos_);
  std::size_t valueEnd = lineFeed == std::string_view::npos ? text_.size() : lineFeed;
  line.value = text_.substr(pos_, valueEnd - pos_);
  line.valueTooLong = line.value.size() > kMaxProfileValueBytes;
  std::size_t lineEnd = lineFeed == std::string_view::npos ? text_.size() : lineFeed + 1;
  line.linePart = text_.substr(pos_, lineEnd - pos_);
  pos_ = lineEnd;
  return Step::Line;
}

}  // namespace tamoro
