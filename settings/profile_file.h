// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and rewriting the key=value lines of the profile file ZANPEL.INI.
//
// The file is read in text mode: LF, CR LF and a lone CR end a line, a byte
// 26 ends the file (a rewrite puts that byte and every byte after it back as
// they were). A file larger than kMaxProfileBytes reads as one that cannot
// be read and is never rewritten.
// The key is everything up to the first "=" (line feeds met while reading a
// key are skipped, so a line without "=" runs on into the next key); keys are
// compared whole and case-sensitively. Keys hold at most 18 bytes: a longer
// key stops every scan that reaches it. Values read hold at most
// kMaxProfileValueBytes: the reader passes over a longer line, the writer
// replaces it like any other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_calls.h"
#include "base/store_outcome.h"
#include "settings/profile_text.h"

namespace tamoro {

inline constexpr std::size_t kMaxProfileKeyBytes = 18;
inline constexpr std::size_t kMaxProfileValueBytes = 4095;
// 1 MiB: a profile holds a few hundred bytes; a bound keeps every read of a
// huge or sparse file short and small.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

// Copies the value of the first line with `key` into `destination`; true when
// a non-empty value was found. When the file cannot be read (or is larger
// than kMaxProfileBytes) `destination` is left untouched; otherwise it is ""
// whenever the answer is false.
bool GetProfileValue(std::string& destination, std::string_view key, const std::string& path);

// Replaces the value of every line with `key`, rewriting the whole file
// through "tmp.$$$" in its directory; never appends a key. Returns 1 when at
// least one line was replaced, else 0. A value holding LF, CR or byte 26, or
// longer than kMaxProfileValueBytes, is refused (0, file unchanged). Any
// failure leaves the file exactly as it was.
int PutProfileValue(std::string_view key, std::string_view value, const std::string& path);

// The same, making its file-system calls through `calls` (tests pass calls
// that fail).
int PutProfileValue(std::string_view key, std::string_view value, const std::string& path,
                    FileCalls& calls);

struct ProfileEditsResult {
  // Stored: the file holds every edit. Otherwise it is as it was, and the
  // outcome says why when that is a failure to tell the user of.
  StoreOutcome outcome = NotStored({}, 0);
  std::vector<int> replaced;  // per edit, PutProfileValue's answer (all 0 unless written)
  bool written() const { return outcome.stored; }
};

// Applies `edits` in order, each as PutProfileValue does, and replaces the
// file once: the same bytes the sequence of PutProfileValue calls gives, but
// a failure or a kill leaves the old file or the new, never a mix. Nothing is
// written when no edit can be stored, when a line breaks the key limit, when
// an edit with lineRequired has no line, or when the new file would lose a
// line it was not asked to change.
ProfileEditsResult PutProfileValues(const ProfileEdits& edits, const std::string& path,
                                    FileCalls& calls = SystemFileCalls());

}  // namespace tamoro
