// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/tests/kill_writer.h"

#include <unistd.h>

namespace tamoro {

// Runs the writer with its standard output on a pipe; the caller reaps the pid and closes the read
// end.
KillWriter StartKillWriter(const std::string& database) {
  int output[2];
  if (pipe(output) != 0) return {};
  const pid_t writer = fork();
  if (writer == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    execl(TAMORO_KILL_WRITER, TAMORO_KILL_WRITER, database.c_str(), "taro",
          static_cast<char*>(nullptr));
    // Reached only when execl fails.
    _exit(127);
  }
  // While the parent held this end, its reads would never reach end of file.
  close(output[1]);
  return {writer, output[0]};
}

}  // namespace tamoro
