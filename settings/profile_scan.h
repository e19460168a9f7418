// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The line scan shared by reading and rewriting the profile text (already
// read in text mode).
//
// A line is a key, "=" and a value up to the line feed. Line feeds met while
// a key is read are skipped, so a line without "=" runs on into the next
// line's key. A key of more than kMaxProfileKeyBytes bytes breaks the scan at
// that line; a value longer than kMaxProfileValueBytes is marked, and only
// the reader skips that line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamoro {

struct ProfileLine {
  std::string key;            // the key's bytes, skipped line feeds left out
  bool keyEnded = false;      // true when an "=" ended the key, false at the end of the text
  std::string_view keyPart;   // the raw bytes from the line start up to and with the "="
  std::string_view value;     // the bytes after "=" up to the line feed
  std::string_view linePart;  // value and its line feed, as they stand
  bool valueTooLong = false;  // the value is longer than a reader takes
};

class ProfileScanner {
 public:
  enum class Step { Line, End, LimitBroken };

  explicit ProfileScanner(std::string_view text) : text_(text) {}

  // Reads the next line into `line`. End when nothing but line feeds is left.
  Step Next(ProfileLine& line);
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace tamoro
