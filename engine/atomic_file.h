// Replacing a whole file so that it is never seen truncated or half-written.
#pragma once

#include <cstddef>
#include <string>

namespace tamoro {

// Writes `size` bytes to a temporary file beside `path`, flushes and syncs
// it, then renames it over `path`. On any failure the temporary file is
// removed, `path` keeps its previous contents and false is returned. An
// existing file keeps its permission bits; a new one gets 0666 less the umask.
bool ReplaceFileContents(const std::string& path, const void* data, std::size_t size);

}  // namespace tamoro
