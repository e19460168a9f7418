// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds the data files a new start directory gets: the
// folder the install rules put them in, found from the program's own place,
// so that an installed tree still works after it was moved or linked to.
#pragma once

#include <optional>
#include <string>

namespace tamoro {

// The installed data directory as seen from the running program (every link
// on the way to it resolved); nullopt, with the reason on standard error,
// when the program's own path cannot be read.
std::optional<std::string> InstalledDataDirectory();

}  // namespace tamoro
