// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window's export: one CSV line per challenge, UTF-8, after
// a header line; fields holding a comma, a quote or a line end are quoted
// with the quotes doubled (RFC 4180), and a field a spreadsheet would run as
// a formula (one beginning with = + - @, a tab or a carriage return) is
// quoted after a leading apostrophe. Numbers use a decimal point whatever
// the locale. The file is made and written piece by piece, so that a
// history of any length takes the same memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

#include "base/file_calls.h"
#include "base/store_outcome.h"
#include "progress/progress_data.h"

namespace tamoro {

// The header line, without its line end.
extern const char* const kCsvHeader;

// The line of one challenge, ending with "\n".
std::string CsvLine(const ProgressChallenge& challenge);

// One field as it stands in a line.
std::string CsvField(const std::string& text);

// Hands challenges to `add`, oldest first, until there are no more or `add`
// returns false; returns nullptr then, or why it could not hand them all
// (the program's own words, English).
using ChallengeSource =
    std::function<const char*(const std::function<bool(const ProgressChallenge&)>& add)>;

// How much of the file is gathered before it is written.
inline constexpr std::size_t kCsvPieceBytes = 64 * 1024;

// The reason of an export that was given up.
extern const char* const kCsvExportGivenUp;

// Writes the header line and a line for each challenge of `source` to the
// file `path`, through a temporary file beside it ("out.csv.new") that
// replaces it only once whole; a failed write, a failing source or
// `givenUp` turning true (looked at before each challenge) leave `path` as
// it was, and no temporary file.
StoreOutcome WriteCsvFile(const std::string& path, const ChallengeSource& source,
                          const std::atomic<bool>& givenUp, FileCalls& calls = SystemFileCalls(),
                          std::size_t pieceBytes = kCsvPieceBytes);

}  // namespace tamoro
