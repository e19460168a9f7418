// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replacing a file's whole content so that the file is never missing or half
// written: the new content goes into a temporary file in the same directory,
// which is flushed to disk and then renamed over the file. Readers see the
// old content or the new, never a mix and never nothing.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/file_calls.h"
#include "base/store_outcome.h"

namespace tamoro {

// The temporary file's path for the file `target` is to replace.
using TemporaryPathFor = std::function<std::string(const std::string& target)>;

// Writes `content` to the temporary file (a stale file of that name is
// replaced) with the permission bits of `path` (`newFileMode` less the umask
// when `path` does not exist yet; never set-user-ID or set-group-ID), syncs it and
// renames it over `path`. When `path` is a symbolic link, the file it leads
// to is replaced, with the temporary file beside it, and the link stays;
// but only when each link on the way is the user's own or its directory
// owner's, as the kernel's protected-symlinks rule has it: a link another
// account planted is a file that cannot be written.
// When no temporary file can be made there for lack of permission but the
// file itself is writable, the file is rewritten in place and synced, as a
// last resort. Something other than a regular file under the name is never
// replaced. On any failure `path` is left as it was, the temporary file is
// removed, the path and the reason are reported on standard error and the
// outcome says which file was not stored and why.
StoreOutcome ReplaceFileContent(const std::string& path, const TemporaryPathFor& temporaryPathFor,
                                std::string_view content, FileCalls& calls = SystemFileCalls(),
                                mode_t newFileMode = 0666);

// Takes a content piece by piece as it is made.
class ContentSink {
 public:
  // Writes `piece` after the pieces before; false once a write has failed
  // (the content cannot be whole: stop making it).
  virtual bool Put(std::string_view piece) = 0;

 protected:
  ~ContentSink() = default;
};

// Makes the whole content into `sink`; returns nullptr once it is whole, or
// why it is not, in the program's own words (English): what it is made from
// failed, or it was given up.
using ContentMaker = std::function<const char*(ContentSink& sink)>;

// The same replacement for a content too large to hold at once: `make`
// writes it into the temporary file, which replaces `path` only when `make`
// has made it whole. As the content cannot be written twice, there is no
// rewrite in place: a directory that takes no new file is a failure.
StoreOutcome ReplaceFileContent(const std::string& path, const TemporaryPathFor& temporaryPathFor,
                                const ContentMaker& make, FileCalls& calls = SystemFileCalls(),
                                mode_t newFileMode = 0666);

// Reports on standard error that `path` was not stored, and why.
void ReportNotStored(const std::string& path, const char* reason);

// Reports on standard error that `path` could not be used, and why.
void ReportFileError(const std::string& path, const char* reason);

// The directory part of `path` with its trailing "/" ("" for a bare name).
std::string DirectoryPart(const std::string& path);

// The file name of `path`: what follows its directory part.
std::string FileNamePart(const std::string& path);

}  // namespace tamoro
