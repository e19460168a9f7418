// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/single_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/join_path.h"

namespace tamoro {

namespace {

bool IsDirectory(const char* path) {
  struct stat info {};
  return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

enum class LockResult { Taken, HeldElsewhere, Unavailable };

LockResult LockExclusively(int fd) {
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return LockResult::Taken;
  return errno == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Unavailable;
}

// Locks the already opened `fd` into `holder`; false when another copy holds it.
bool Take(int fd, int& holder) {
  if (fd < 0) return true;
  const LockResult result = LockExclusively(fd);
  if (result == LockResult::Taken) {
    holder = fd;
    return true;
  }
  close(fd);
  return result != LockResult::HeldElsewhere;
}

// The user's lock file, or -1. In a shared temporary directory another
// user may have made the name first (as a link, which O_NOFOLLOW refuses,
// or as a file of their own): that file says nothing about this user's
// copies.
int OpenUserLock() {
  int fd = open(SingleCopyLockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SameFile(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

std::string SingleCopyLockPath() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (IsDirectory(runtimeDir)) return JoinPath(runtimeDir, "tamoro.lock");
  const char* tempDir = std::getenv("TMPDIR");
  std::string directory = IsDirectory(tempDir) ? tempDir : "/tmp";
  return JoinPath(directory, "tamoro-" + std::to_string(getuid()) + ".lock");
}

bool SingleCopyLock::Acquire(const std::string& startDirectory) {
  if (userLock_ < 0 && !TakeUserLock()) return false;
  if (directoryLock_ >= 0) return true;
  return Take(open(startDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), directoryLock_);
}

// The lock of the file the path names once it is taken: a copy that ended
// meanwhile removed the file it held, and a lock on that file keeps no one
// out. A few tries, for copies that start and end all the while.
bool SingleCopyLock::TakeUserLock() {
  const std::string path = SingleCopyLockPath();
  for (int attempt = 0; attempt < 5; ++attempt) {
    int held = -1;
    if (!Take(OpenUserLock(), held)) return false;
    if (held < 0) return true;
    if (SameFile(held, path)) {
      userLock_ = held;
      userLockPath_ = path;
      return true;
    }
    close(held);
  }
  return true;
}

// The lock file goes while it is still locked, unless it is no longer the
// one this copy locked; a copy that opened it meanwhile finds it gone once
// it has the lock, and takes a new one.
SingleCopyLock::~SingleCopyLock() { Release(); }

void SingleCopyLock::Release() {
  if (userLock_ >= 0) {
    if (SameFile(userLock_, userLockPath_)) unlink(userLockPath_.c_str());
    close(userLock_);
    userLock_ = -1;
  }
  if (directoryLock_ >= 0) close(directoryLock_);
  directoryLock_ = -1;
}

}  // namespace tamoro
