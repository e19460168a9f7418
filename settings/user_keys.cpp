// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/user_keys.h"

#include "base/cp932.h"
#include "settings/profile_file.h"
#include "settings/user_registry.h"

namespace tamoro {

// Reads the profile's user list through GetProfileValue and keeps nothing here between calls.
// ReadUserKeys builds on ReadUserName, which gets its key from UserKey.
std::string UserKey(int number) { return "user" + std::to_string(number); }

std::string ReadUserName(int number, const std::string& profilePath) {
  std::string value;
  if (!GetProfileValue(value, UserKey(number), profilePath)) return {};
  return BoundedCopy(value, kMaxUserNameBytes);
}

std::vector<std::string> ReadUserKeys(const std::string& profilePath) {
  std::vector<std::string> names;
  // Empty names are added too, so index k - 1 stays user k and there are always kMaxUsers entries,
  // which RegistrationEdits relies on when it indexes by count - 1.
  for (int k = 1; k <= kMaxUsers; ++k) names.push_back(ReadUserName(k, profilePath));
  return names;
}

std::optional<std::string> ReadUserCount(const std::string& profilePath) {
  std::string value;
  if (!GetProfileValue(value, "usercount", profilePath)) return std::nullopt;
  return BoundedCopy(value, kUserCountDigits);
}

}  // namespace tamoro
