// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer of an operation that stores a file, so that its caller can tell
// the user which file was not stored and why.
#pragma once

#include <string>

namespace tamoro {

// What became of storing a file: stored, or which file was not and why.
struct StoreOutcome {
  bool stored = true;
  std::string path;            // the file that was not stored
  int error = 0;               // why, as an errno value, when `text` is null
  const char* text = nullptr;  // why, in the program's own words (English)
  explicit operator bool() const { return stored; }
  bool HasReason() const { return error != 0 || text != nullptr; }
  std::string Reason() const;  // `text`, or the system's own text for `error`
};

// A failure to store `path`; `text` says why, or else `error`.
StoreOutcome NotStored(const std::string& path, int error, const char* text = nullptr);

}  // namespace tamoro
