// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of the `tamoro` program: --help and --version print
// their text and end the program before it chooses its start directory,
// opens a window or touches a file, and any other argument is refused.
// The help is in Japanese where the locale of messages is a Japanese UTF-8
// one, as the manual page is, and in English otherwise.
// With no argument the program starts as usual.
#pragma once

#include <cstdio>
#include <optional>

namespace tamoro {

// The exit code when the command line alone ends the program: 0 after
// --help or --version, 1 when that text could not be written, 2 for an
// argument the program does not know. Nothing when the program starts.
std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out = stdout,
                                     std::FILE* err = stderr);

}  // namespace tamoro
