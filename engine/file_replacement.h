// Replacing a file's whole content so that the file is never missing or half
// written: the new content goes into a temporary file in the same directory,
// which is flushed to disk and then renamed over the file. Readers see the
// old content or the new, never a mix and never nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/file_calls.h"

namespace tamoro {

// Writes `content` to `temporaryPath` (a stale file of that name is replaced)
// with the mode of `path` (0666 less the umask when `path` does not exist
// yet), syncs it and renames it over `path`. On any
// failure `path` is left exactly as it was, the temporary file is removed and
// the answer is false.
bool ReplaceFileContent(const std::string& path, const std::string& temporaryPath,
                        std::string_view content, FileCalls& calls = SystemFileCalls());

// The directory part of `path` with its trailing "/" ("" for a bare name).
std::string DirectoryPart(const std::string& path);

}  // namespace tamoro
