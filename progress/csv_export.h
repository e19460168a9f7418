// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window's export: one CSV line per challenge, UTF-8, after
// a header line; fields holding a comma, a quote or a line end are quoted
// with the quotes doubled (RFC 4180), and a field a spreadsheet would run as
// a formula (one beginning with = + - @, a tab or a carriage return) is
// quoted after a leading apostrophe. Numbers use a decimal point whatever
// the locale.
#pragma once

#include <string>
#include <vector>

#include "progress/progress_data.h"

namespace tamoro {

// The header line, without its line end.
extern const char* const kCsvHeader;

// The whole file for `challenges`, each line ending with "\n".
std::string CsvText(const std::vector<ProgressChallenge>& challenges);

// One field as it stands in a line.
std::string CsvField(const std::string& text);

}  // namespace tamoro
