// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a typed name may be registered next to the users already there.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tamoro {

// Whether a non-empty name in `names` leads to the same record file as
// `name`: the file is named after the first four characters of a name.
// `startDir` is the directory the record files lie in.
bool SharesRecordFile(const std::string& startDir, const std::string& name,
                      const std::vector<std::string>& names);

// The warning refusing `name`, or nullopt when it may be registered.
// `registered` holds the values of user1 .. user10 ("" for an empty key).
std::optional<std::string> NewUserNameProblem(const std::string& startDir, const std::string& name,
                                              const std::vector<std::string>& registered);

}  // namespace tamoro
