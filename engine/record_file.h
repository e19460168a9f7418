// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record file of one user: the statistics table as 170 rows of three
// unsigned 32-bit little-endian cells, 2040 bytes, no header. Cell (r, c)
// lies at byte offset 12 * r + 4 * c.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/store_outcome.h"
#include "engine/stats_table.h"

namespace tamoro {

inline constexpr std::size_t kRecordRowBytes = 12;
inline constexpr std::size_t kRecordFileBytes = kRecordRowBytes * kStatsRows;

using RecordBytes = std::array<std::uint8_t, kRecordFileBytes>;

// The file's base name: the first four characters of the user name (a
// character is a lead byte with the non-zero byte after it, or one byte; a
// lead byte at the very end is dropped). nullopt when those characters are
// empty or hold a "/" or a NUL, which would lead out of the start directory.
std::optional<std::string> RecordBaseName(std::string_view userName);

// StartDir + "/" + the base name + ".ZNP"; nullopt for a name whose record
// file would lie outside the start directory (see RecordBaseName).
std::optional<std::string> RecordFileName(const std::string& startDir, const std::string& userName);

// Writes an empty record file (2040 zero bytes) for `userName`, replacing
// any file of that name; not stored when it cannot be written (reported on
// standard error) or the name has no record file.
StoreOutcome CreateRecordFile(const std::string& startDir, const std::string& userName);

RecordBytes EncodeRecord(const StatsTableCells& table);

// Replaces rows 0, 1, ... with the complete rows in `bytes`, at most 170;
// the bytes of a final incomplete row are ignored and the rows the bytes do
// not reach keep their values. Returns the number of rows replaced.
int DecodeRecordRows(std::string_view bytes, StatsTableCells& table);

}  // namespace tamoro
