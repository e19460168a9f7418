// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer of numbered challenges (kill_writer_main.cpp) as a child
// process of a test.
#pragma once

#include <sys/types.h>

#include <string>

namespace tamoro {

struct KillWriter {
  pid_t pid = -1;
  int output = -1;  // the read end of its standard output
};

// Starts the writer on `database` for the user taro.
KillWriter StartKillWriter(const std::string& database);

}  // namespace tamoro
