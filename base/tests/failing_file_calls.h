// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// File calls for tests of a safe file replacement that fail one step the
// way a failing file system does: a full disk, a directory that takes no
// new file, a failed sync or rename.
#pragma once

#include <cerrno>
#include <cstddef>

#include "base/file_calls.h"

namespace tamoro::testing {

class FailingCalls : public FileCalls {
 public:
  enum class Step { None, Create, CreateAndOpen, FirstWrite, LaterWrite, Sync, Close, Rename };
  FailingCalls(Step step, int error) : step_(step), error_(error) {}

  int CreateExclusive(const char* path, mode_t mode) override {
    if (step_ == Step::Create || step_ == Step::CreateAndOpen) return Fail();
    return FileCalls::CreateExclusive(path, mode);
  }
  int OpenExisting(const char* path) override {
    return step_ == Step::CreateAndOpen ? Fail() : FileCalls::OpenExisting(path);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    // Writes one byte at a time, so that a later write has a partial file behind it.
    if (step_ == Step::FirstWrite && writes_ == 0) return Fail();
    if (step_ == Step::LaterWrite && writes_ == 5) return Fail();
    ++writes_;
    return FileCalls::Write(fd, data, size > 0 ? 1 : 0);
  }
  int Sync(int fd) override { return step_ == Step::Sync ? Fail() : FileCalls::Sync(fd); }
  int Close(int fd) override {
    int result = FileCalls::Close(fd);
    return step_ == Step::Close ? Fail() : result;
  }
  int Rename(const char* from, const char* to) override {
    return step_ == Step::Rename ? Fail() : FileCalls::Rename(from, to);
  }

 private:
  int Fail() {
    errno = error_;
    return -1;
  }
  Step step_;
  int error_;
  int writes_ = 0;
};

}  // namespace tamoro::testing
