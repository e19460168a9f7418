// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/fuzz_support.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/join_path.h"

namespace tamoro::fuzz {

const std::string& WorkDirectory() {
  static const std::string directory = [] {
    struct stat st {};
    // The path must be a directory and not merely exist; otherwise /tmp is used.
    const bool inMemory = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode);
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the real name.
    std::string pattern = std::string(inMemory ? "/dev/shm" : "/tmp") + "/tamoro-fuzz-XXXXXX";
    Check(::mkdtemp(pattern.data()) != nullptr, "a working directory can be made");
    return pattern;
  }();
  // Removed again when the run ends, so that no test run leaves one behind.
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ignored;
                                      // The error_code overload keeps a failed removal from
                                      // throwing inside an exit handler. The handler is registered
                                      // after the directory string is built, so it runs before
                                      // that string is destroyed.
                                      std::filesystem::remove_all(WorkDirectory(), ignored);
                                    }) == 0;
  (void)removedAtExit;
  return directory;
}

std::string InWork(const std::string& name) { return JoinPath(WorkDirectory(), name); }

void WriteFile(const std::string& path, std::string_view bytes) {
  // Binary mode keeps the fuzzed bytes exact, and truncation drops what an earlier input left.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(out), "the fixture file is written");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty; Exists tells the two apart.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a dangling link counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace tamoro::fuzz
