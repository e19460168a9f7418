// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the program per user, and one per start directory.
//
// The running copy holds two exclusive flock(2) locks: one on a lock file
// in $XDG_RUNTIME_DIR (or, without one, in the temporary directory with the
// user id in the file's name), and one on the start directory itself, which
// adds no file and keeps out a copy of any account that works on the same
// files. The kernel drops both whenever the holder ends, however it ends,
// so a killed copy never blocks the next start. A copy that ends normally
// removes its lock file, so that none is left in the temporary directory;
// one that was killed leaves it for the next copy, which takes it over.
#pragma once

#include <string>

namespace tamoro {

class SingleCopyLock {
 public:
  SingleCopyLock() = default;
  SingleCopyLock(const SingleCopyLock&) = delete;
  SingleCopyLock& operator=(const SingleCopyLock&) = delete;
  ~SingleCopyLock();

  // True when this process now holds the locks, false when another copy
  // holds the user's lock or the lock on `startDirectory`. A lock that
  // cannot be taken at all (the file or directory cannot be opened, or the
  // lock file belongs to someone else) does not count as a running copy: a
  // broken lock must not keep the program from starting.
  bool Acquire(const std::string& startDirectory = ".");

  // Gives up both locks at once, removing the lock file as the end of a
  // normal run does; for an end that skips destructors (a lost display).
  void Release();

 private:
  bool TakeUserLock();

  int userLock_ = -1;
  std::string userLockPath_;  // the file userLock_ locks
  int directoryLock_ = -1;
};

// The lock file's path for the current user and environment.
std::string SingleCopyLockPath();

}  // namespace tamoro
