// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading files that must be regular files: the practice, record and profile
// files. A name may lead to a FIFO, a device or a directory (typed into the
// open dialog, or stored in the profile); opening one of those must neither
// block nor spin, so the file is opened without blocking and the type of what
// was opened is checked before a byte is read.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tamoro {

// A descriptor of `path` open for reading, or -1 when it cannot be opened or
// is not a regular file (errno then says why; EINVAL for another type).
int OpenRegularFile(const std::string& path);

// Hands the first `limit` bytes of the regular file `path` to `take` in
// pieces, until `take` answers false or the bytes end. False when the file
// cannot be opened or read, or is not regular.
bool ReadRegularFilePieces(const std::string& path, std::size_t limit,
                           const std::function<bool(std::string_view)>& take);

// The first `limit` bytes of the regular file `path` (all of it when it is
// shorter); nullopt when it cannot be opened or read, or is not regular.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace tamoro
