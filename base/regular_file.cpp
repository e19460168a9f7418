// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tamoro {

int OpenRegularFile(const std::string& path) {
  // O_NONBLOCK: a FIFO without a writer would block the open for good.
  // O_NOCTTY: a terminal device must not become the controlling terminal.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  // Becomes fstat's own errno, 0 for a regular file, or EINVAL for any other type.
  const int error = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
  if (error == 0) return fd;
  ::close(fd);
  // close may change errno, so the reason is put back for the caller.
  errno = error;
  return -1;
}

bool ReadRegularFilePieces(const std::string& path, std::size_t limit,
                           const std::function<bool(std::string_view)>& take) {
  int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  char buffer[16384];
  bool ok = true;
  // A `limit` of 0 reads nothing, yet the file has still been opened and its type checked.
  for (std::size_t left = limit; left > 0;) {
    // With a limit of 20000 the first read asks for 16384 bytes; if it gets them all, the next
    // asks for 3616.
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, left));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    left -= static_cast<std::size_t>(got);
    // Stopping at the wish of `take` is not a failure: `ok` stays true.
    if (!take(std::string_view(buffer, static_cast<std::size_t>(got)))) break;
  }
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
  std::string bytes;
  // The lambda always answers true, so only the limit, the end of the file or an error stops the
  // reading. After an error the bytes gathered so far are dropped.
  if (!ReadRegularFilePieces(path, limit, [&](std::string_view piece) {
        bytes.append(piece);
        return true;
      })) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace tamoro
