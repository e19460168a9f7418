#include "engine/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace tamoro {
namespace {

bool WriteAll(int fd, std::string_view content, FileCalls& calls) {
  while (!content.empty()) {
    ssize_t written = calls.Write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here cannot undo it.
void SyncDirectory(const std::string& path) {
  std::string directory = DirectoryPart(path);
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes, syncs and closes the new file; false when any step fails. A file
// that replaces another takes its mode; a new one gets 0666 less the umask.
bool WriteTemporary(const std::string& temporaryPath, std::optional<mode_t> oldMode,
                    std::string_view content, FileCalls& calls) {
  int fd = calls.CreateExclusive(temporaryPath.c_str(), 0666);
  if (fd < 0) return false;
  bool ok = (!oldMode || ::fchmod(fd, *oldMode) == 0) && WriteAll(fd, content, calls) &&
            calls.Sync(fd) == 0;
  if (calls.Close(fd) != 0) ok = false;
  if (!ok) ::unlink(temporaryPath.c_str());
  return ok;
}

}  // namespace

std::string DirectoryPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ReplaceFileContent(const std::string& path, const std::string& temporaryPath,
                        std::string_view content, FileCalls& calls) {
  struct stat old {};
  std::optional<mode_t> oldMode;
  if (::stat(path.c_str(), &old) == 0) {
    oldMode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return false;
  }
  // A temporary file left by an interrupted rewrite is stale: start afresh.
  if (::unlink(temporaryPath.c_str()) != 0 && errno != ENOENT) return false;
  if (!WriteTemporary(temporaryPath, oldMode, content, calls)) return false;
  if (calls.Rename(temporaryPath.c_str(), path.c_str()) != 0) {
    ::unlink(temporaryPath.c_str());
    return false;
  }
  SyncDirectory(path);
  return true;
}

}  // namespace tamoro
