// One copy of the program per user.
//
// The running copy holds an exclusive flock(2) on a lock file in
// $XDG_RUNTIME_DIR (or, without one, in the temporary directory with the
// user id in the file's name). The kernel drops the lock whenever the holder
// ends, however it ends, so a killed copy never blocks the next start.
#pragma once

#include <string>

namespace tamoro {

class SingleCopyLock {
 public:
  SingleCopyLock() = default;
  SingleCopyLock(const SingleCopyLock&) = delete;
  SingleCopyLock& operator=(const SingleCopyLock&) = delete;
  ~SingleCopyLock();

  // True when this process now holds the lock, false when another copy of
  // the same user holds it. When the lock file cannot be opened at all the
  // answer is true: a broken lock must not keep the program from starting.
  bool Acquire();

 private:
  int fd_ = -1;
};

// The lock file's path for the current user and environment.
std::string SingleCopyLockPath();

}  // namespace tamoro
