// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system calls a safe file replacement makes, behind one small interface
// so that tests can make any of them fail the way a full or read-only file
// system would. Each returns what the system call returns and sets errno.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace tamoro {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int CreateExclusive(const char* path, mode_t mode);  // an fd open for writing, or -1
  virtual int OpenExisting(const char* path);  // an fd open for writing in place, or -1
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
};

// The calls as the system makes them.
FileCalls& SystemFileCalls();

}  // namespace tamoro
