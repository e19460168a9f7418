// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the user list of the profile file: user1 .. user10 and usercount
// (the number of registered users plus one).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tamoro {

inline constexpr std::size_t kUserCountDigits = 4;

std::string UserKey(int number);  // "user1" .. "user10"

// The name stored under user<number>, cut to a user name's width; "" when
// the key is missing or empty.
std::string ReadUserName(int number, const std::string& profilePath);

// The names of user1 .. user10 in key order, "" for an empty key.
std::vector<std::string> ReadUserKeys(const std::string& profilePath);

// The usercount text, at most kUserCountDigits bytes; nullopt when missing
// or empty.
std::optional<std::string> ReadUserCount(const std::string& profilePath);

}  // namespace tamoro
