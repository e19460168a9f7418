// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tamoro {

int FileCalls::CreateExclusive(const char* path, mode_t mode) {
  // O_EXCL fails with EEXIST when the name is taken, even by a dangling link, so nothing existing
  // is written through.
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

int FileCalls::OpenExisting(const char* path) {
  // Without O_TRUNC the old content survives the open, which lets RewriteInPlace check the file
  // type before changing anything.
  return ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

ssize_t FileCalls::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int FileCalls::Sync(int fd) { return ::fsync(fd); }

int FileCalls::Close(int fd) { return ::close(fd); }

int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

FileCalls& SystemFileCalls() {
  static FileCalls calls;
  return calls;
}

}  // namespace tamoro
