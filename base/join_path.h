// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Joining a directory and a name inside it into one path.
#pragma once

#include <string>
#include <string_view>

namespace tamoro {

// `name` inside `directory`, with one "/" between them: none is added when
// `directory` ends in one (the root "/"), and an empty `directory` (the
// current one) gives `name` alone. `name` is taken as it is, even when it
// holds "/" itself.
std::string JoinPath(std::string_view directory, std::string_view name);

}  // namespace tamoro
