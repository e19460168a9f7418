// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace tamoro {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinkHops = 40;

// Why a replacement failed: an errno value, or a text of our own.
struct Failure {
  int error = 0;
  const char* text = nullptr;
};

bool WriteAll(int fd, std::string_view content, FileCalls& calls) {
  while (!content.empty()) {
    ssize_t written = calls.Write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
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

// Syncs and closes `fd` after a write that went `ok`; false with `failure`
// set (to the first step that failed) when any step fails.
bool SyncClose(int fd, bool ok, FileCalls& calls, Failure& failure) {
  if (ok && calls.Sync(fd) != 0) {
    failure = {errno};
    ok = false;
  }
  if (calls.Close(fd) != 0 && ok) {
    failure = {errno};
    ok = false;
  }
  return ok;
}

// Writes a content into the open file `fd`; false with `failure` set when
// it cannot be written whole.
using ContentWrite = std::function<bool(int fd, Failure& failure)>;

// Puts each piece into a file, until a write fails.
class FileSink : public ContentSink {
 public:
  FileSink(int fd, FileCalls& calls) : fd_(fd), calls_(calls) {}
  bool Put(std::string_view piece) override {
    if (error_ == 0 && !WriteAll(fd_, piece, calls_)) error_ = errno;
    return error_ == 0;
  }
  int Error() const { return error_; }

 private:
  int fd_;
  FileCalls& calls_;
  int error_ = 0;
};

// Whether the link `link` may be followed, as the kernel's protected-symlinks
// rule judges it: the link is ours, or belongs to the owner of the directory
// it lies in. Any other link may have been planted by another account in a
// directory it can write, to have our files' content written over a file of
// ours it names.
bool SafeToFollow(const std::string& link, const struct stat& linkStatus) {
  if (linkStatus.st_uid == ::geteuid()) return true;
  const std::string directory = DirectoryPart(link);
  struct stat st {};
  return ::stat(directory.empty() ? "." : directory.c_str(), &st) == 0 &&
         st.st_uid == linkStatus.st_uid;
}

// Checks every link from `path` on; false with `failure` set when one may
// not be followed or cannot be read.
bool LinksSafeToFollow(std::string path, Failure& failure) {
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (!SafeToFollow(path, st)) {
      failure.text = "a link owned by another user";
      return false;
    }
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error || hops == kMaxLinkHops) {
      failure = {error ? error.value() : ELOOP};
      return false;
    }
    path = next.is_absolute() ? next.string() : DirectoryPart(path) + next.string();
  }
}

// The file a replacement of `path` writes: the target of a link, else `path`.
std::optional<std::string> Target(const std::string& path, Failure& failure) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  if (!LinksSafeToFollow(path, failure)) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  if (!resolved) {
    failure = {errno};
    return std::nullopt;
  }
  return std::string(resolved.get());
}

// Writes the temporary file; its permission bits are the old file's, or
// `newFileMode` less the umask for a new file. A file that is not whole is
// removed.
bool WriteTemporary(const std::string& temporaryPath, std::optional<mode_t> oldMode,
                    mode_t newFileMode, const ContentWrite& write, FileCalls& calls,
                    Failure& failure) {
  int fd = calls.CreateExclusive(temporaryPath.c_str(), newFileMode & 0777);
  if (fd < 0) {
    failure = {errno};
    return false;
  }
  bool ok = !oldMode || ::fchmod(fd, *oldMode) == 0;
  if (!ok) failure = {errno};
  ok = SyncClose(fd, ok && write(fd, failure), calls, failure);
  if (!ok) ::unlink(temporaryPath.c_str());
  return ok;
}

// The last resort when the directory takes no new file: the content written
// over the file itself, the rest cut off, synced.
bool RewriteInPlace(const std::string& target, std::string_view content, FileCalls& calls) {
  int fd = calls.OpenExisting(target.c_str());
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    calls.Close(fd);
    errno = EINVAL;
    return false;
  }
  const bool ok =
      WriteAll(fd, content, calls) && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0;
  Failure failure{errno};
  if (SyncClose(fd, ok, calls, failure)) return true;
  errno = failure.error;
  return false;
}

// Replaces `target` by the content `write` makes; `inPlace`, the same
// content held whole, is the last resort when the directory takes no new
// file (none without it).
bool Replace(const std::string& target, const std::string& temporaryPath, const ContentWrite& write,
             std::optional<std::string_view> inPlace, FileCalls& calls, mode_t newFileMode,
             Failure& failure) {
  struct stat old {};
  std::optional<mode_t> oldMode;
  if (::stat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      failure.text = "not a regular file";
      return false;
    }
    oldMode = old.st_mode & 0777;
  } else if (errno != ENOENT) {
    failure = {errno};
    return false;
  }
  // A temporary file left by an interrupted rewrite is stale: start afresh.
  if (::unlink(temporaryPath.c_str()) != 0 && errno != ENOENT && errno != EACCES) {
    failure = {errno};
    return false;
  }
  if (!WriteTemporary(temporaryPath, oldMode, newFileMode, write, calls, failure)) {
    const bool noNewFileHere = failure.error == EACCES || failure.error == EPERM;
    return inPlace && oldMode && noNewFileHere && RewriteInPlace(target, *inPlace, calls);
  }
  if (calls.Rename(temporaryPath.c_str(), target.c_str()) != 0) {
    failure = {errno};
    ::unlink(temporaryPath.c_str());
    return false;
  }
  SyncDirectory(target);
  return true;
}

}  // namespace

void ReportNotStored(const std::string& path, const char* reason) {
  std::fprintf(stderr, "tamoro: %s not stored: %s\n", path.c_str(), reason);
}

void ReportFileError(const std::string& path, const char* reason) {
  std::fprintf(stderr, "tamoro: %s: %s\n", path.c_str(), reason);
}

std::string DirectoryPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNamePart(const std::string& path) {
  return path.substr(DirectoryPart(path).size());
}

namespace {

StoreOutcome ReplaceWith(const std::string& path, const TemporaryPathFor& temporaryPathFor,
                         const ContentWrite& write, std::optional<std::string_view> inPlace,
                         FileCalls& calls, mode_t newFileMode) {
  Failure failure;
  std::optional<std::string> target = Target(path, failure);
  if (target &&
      Replace(*target, temporaryPathFor(*target), write, inPlace, calls, newFileMode, failure)) {
    return {};
  }
  const StoreOutcome outcome = NotStored(path, failure.error, failure.text);
  ReportNotStored(path, outcome.Reason().c_str());
  return outcome;
}

}  // namespace

StoreOutcome ReplaceFileContent(const std::string& path, const TemporaryPathFor& temporaryPathFor,
                                std::string_view content, FileCalls& calls, mode_t newFileMode) {
  const ContentWrite write = [content, &calls](int fd, Failure& failure) {
    if (WriteAll(fd, content, calls)) return true;
    failure = {errno};
    return false;
  };
  return ReplaceWith(path, temporaryPathFor, write, content, calls, newFileMode);
}

StoreOutcome ReplaceFileContent(const std::string& path, const TemporaryPathFor& temporaryPathFor,
                                const ContentMaker& make, FileCalls& calls, mode_t newFileMode) {
  const ContentWrite write = [&make, &calls](int fd, Failure& failure) {
    FileSink sink(fd, calls);
    const char* unmade = make(sink);
    if (sink.Error() != 0)
      failure = {sink.Error()};
    else if (unmade)
      failure = {0, unmade};
    return sink.Error() == 0 && !unmade;
  };
  return ReplaceWith(path, temporaryPathFor, write, std::nullopt, calls, newFileMode);
}

}  // namespace tamoro
