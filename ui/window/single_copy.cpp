/*
 * Acquire opens the file SingleCopyLockPath names, takes a non-blocking flock on it and keeps the
 * descriptor in fd_ until the destructor closes it, which gives up the lock.
 */
#include "ui/window/single_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tamoro {

namespace {

bool IsDirectory(const char* path) {
  struct stat info {};
  return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string SingleCopyLockPath() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (IsDirectory(runtimeDir)) return std::string(runtimeDir) + "/tamoro.lock";
  const char* tempDir = std::getenv("TMPDIR");
  std::string directory = IsDirectory(tempDir) ? tempDir : "/tmp";
  return directory + "/tamoro-" + std::to_string(getuid()) + ".lock";
}

bool SingleCopyLock::Acquire() {
  if (fd_ >= 0) return true;
  // O_NOFOLLOW: in a shared temporary directory the name may be a planted link.
  int fd = open(SingleCopyLockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // errno is read before close, which may change it. Only EWOULDBLOCK means another holder;
    // after other failures the answer is true with fd_ still -1, so a later call tries again.
    bool heldElsewhere = errno == EWOULDBLOCK;
    close(fd);
    return !heldElsewhere;
  }
  fd_ = fd;
  return true;
}

SingleCopyLock::~SingleCopyLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace tamoro
