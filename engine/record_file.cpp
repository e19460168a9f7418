// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/record_file.h"

#include "base/cp932.h"
#include "base/file_replacement.h"
#include "base/join_path.h"
#include "base/regular_file.h"
#include "engine/practice_engine.h"

namespace tamoro {
namespace {

constexpr int kBaseNameCharacters = 4;

void PutLittleEndian(std::uint32_t value, std::uint8_t* out) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetLittleEndian(const char* in) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(in[i]);
  return value;
}

// Length in bytes of the character that starts at `at`: 2 for a lead byte
// with a non-zero byte after it, 0 for a lead byte that ends the name (it is
// dropped), else 1.
std::size_t CharacterWidth(std::string_view name, std::size_t at) {
  if (!IsLeadByte(static_cast<unsigned char>(name[at]))) return 1;
  if (at + 1 == name.size()) return 0;
  return name[at + 1] != '\0' ? 2 : 1;
}

// Replaces the file whole; a failure leaves the previous file as it was.
StoreOutcome StoreRecord(const std::string& path, const RecordBytes& bytes) {
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ReplaceFileContent(
      path, [](const std::string& target) { return target + ".new"; }, content);
}

}  // namespace

std::optional<std::string> RecordBaseName(std::string_view userName) {
  std::size_t end = 0;
  for (int n = 0; n < kBaseNameCharacters && end < userName.size(); ++n) {
    const std::size_t width = CharacterWidth(userName, end);
    if (width == 0) break;
    end += width;
  }
  const std::string_view base = userName.substr(0, end);
  if (base.empty() || base.find('/') != base.npos || base.find('\0') != base.npos) {
    return std::nullopt;
  }
  return std::string(base);
}

RecordBytes EncodeRecord(const StatsTableCells& table) {
  RecordBytes bytes{};
  for (int r = 0; r < kStatsRows; ++r) {
    for (int c = 0; c < kStatsColumns; ++c) {
      PutLittleEndian(table[r][c], &bytes[kRecordRowBytes * r + 4 * c]);
    }
  }
  return bytes;
}

int DecodeRecordRows(std::string_view bytes, StatsTableCells& table) {
  int rows = 0;
  while (rows < kStatsRows && (rows + 1) * kRecordRowBytes <= bytes.size()) {
    for (int c = 0; c < kStatsColumns; ++c) {
      table[rows][c] = GetLittleEndian(bytes.data() + kRecordRowBytes * rows + 4 * c);
    }
    ++rows;
  }
  return rows;
}

std::optional<std::string> RecordFileName(const std::string& startDir,
                                          const std::string& userName) {
  std::optional<std::string> base = RecordBaseName(userName);
  if (!base) return std::nullopt;
  return JoinPath(startDir, *base + ".ZNP");
}

std::optional<std::string> PracticeEngine::CurrentRecordFile() const {
  return RecordFileName(paths_.StartDir, statistics_.CurrentUser);
}

// A failed store leaves the previous file as it was; the caller decides
// whether the user is told.
StoreOutcome PracticeEngine::WriteRecordFile() {
  if (statistics_.CurrentUser.empty()) return {};
  const std::optional<std::string> path = CurrentRecordFile();
  if (!path) return {};
  return StoreRecord(*path, EncodeRecord(statistics_.StatsTable));
}

// A user without a readable record file starts from an empty table: the
// table in memory still holds the figures of the user current before, and
// the next store would write them under this user's name.
void PracticeEngine::ReadRecordFile() {
  if (statistics_.CurrentUser.empty()) return;
  const std::optional<std::string> path = CurrentRecordFile();
  // A record file that is not a regular file reads as a missing one.
  const std::optional<std::string> bytes =
      path ? ReadRegularFile(*path, kRecordFileBytes) : std::nullopt;
  if (!bytes) {
    ClearStatsTable();
    return;
  }
  DecodeRecordRows(*bytes, statistics_.StatsTable);
}

// The new file holds a cleared table; it is written whole or not at all.
StoreOutcome CreateRecordFile(const std::string& startDir, const std::string& userName) {
  const std::optional<std::string> path = RecordFileName(startDir, userName);
  if (!path) return NotStored(userName, 0, "a name that has no record file");
  const RecordBytes zeros{};
  return StoreRecord(*path, zeros);
}

}  // namespace tamoro
