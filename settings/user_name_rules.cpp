// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/user_name_rules.h"

#include <algorithm>

#include "base/cp932.h"
#include "engine/record_file.h"

namespace tamoro {
namespace {

// "/" would put the record file in another directory, and control bytes
// cannot be stored in the profile's lines. No trail byte of a double-byte
// character is below 0x40 or 0x7F, so a byte-wise scan is exact.
bool HasForbiddenByte(const std::string& name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    return byte == '/' || byte < 32 || byte == 127;
  });
}

}  // namespace

bool SharesRecordFile(const std::string& startDir, const std::string& name,
                      const std::vector<std::string>& names) {
  std::optional<std::string> file = RecordFileName(startDir, name);
  if (!file) return false;
  return std::any_of(names.begin(), names.end(), [&](const std::string& other) {
    return !other.empty() && RecordFileName(startDir, other) == file;
  });
}

std::optional<std::string> NewUserNameProblem(const std::string& startDir, const std::string& name,
                                              const std::vector<std::string>& registered) {
  static const std::string kTaken = Sjis("その名前はすでに登録されています。");
  static const std::string kForbidden = Sjis("使用者名に「/」や制御文字は使えません。");
  static const std::string kSameFile =
      Sjis("名前の最初の４文字が登録済みの使用者と同じです。別の名前にしてください。");
  bool taken = std::find(registered.begin(), registered.end(), name) != registered.end();
  if (name.empty() || taken) return kTaken;
  if (HasForbiddenByte(name)) return kForbidden;
  // Two users sharing a record file would mix their figures.
  if (SharesRecordFile(startDir, name, registered)) return kSameFile;
  return std::nullopt;
}

}  // namespace tamoro
