// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/start_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/file_replacement.h"
#include "base/join_path.h"
#include "settings/installed_data.h"
#include "settings/start_directory_files.h"

namespace tamoro {
namespace {

// Settles which directory the program runs in and changes into it. A current directory with a
// profile is kept; otherwise the user's data directory is worked out, made, entered and filled
// with missing files. The steps depend on that order, and the first failure ends them with false.
bool CurrentDirectoryHoldsProfile() {
  struct stat st {};
  return ::stat("ZANPEL.INI", &st) == 0 && S_ISREG(st.st_mode);
}

// Makes `directory` with its parents when missing and changes into it.
bool Enter(const std::string& directory) {
  std::error_code error;
  // With an error code passed, a failure is reported below instead of thrown; a directory that
  // already exists is no error.
  std::filesystem::create_directories(directory, error);
  if (error) {
    ReportFileError(directory, error.message().c_str());
    return false;
  }
  if (::chdir(directory.c_str()) != 0) {
    ReportFileError(directory, std::strerror(errno));
    return false;
  }
  return true;
}

// The current directory's physical path, links resolved.
std::optional<std::string> PhysicalCurrentDirectory(const std::string& entered) {
  // Given no buffer, getcwd allocates one with malloc, hence std::free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
  if (!path) {
    ReportFileError(entered, std::strerror(errno));
    return std::nullopt;
  }
  return std::string(path.get());
}

}  // namespace

std::optional<std::string> UserDataDirectory(const char* home, const char* xdgDataHome) {
  // The test of the first byte turns away an empty value as well as a relative one.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return JoinPath(xdgDataHome, "tamoro");
  if (home == nullptr || home[0] == '\0') return std::nullopt;
  return JoinPath(home, ".local/share/tamoro");
}

bool EnterStartDirectory(const StartEnvironment& environment, FileCalls& calls) {
  if (CurrentDirectoryHoldsProfile()) return true;
  std::optional<std::string> directory =
      UserDataDirectory(environment.home, environment.xdgDataHome);
  if (!directory) {
    std::fputs("tamoro: HOME is not set\n", stderr);
    return false;
  }
  if (!Enter(*directory)) return false;
  // The path is asked for anew because a relative HOME such as "u" gives "u/.local/share/tamoro",
  // which would name another place after the change of directory. FirstProfile also stores this
  // path in lastfile.
  std::optional<std::string> physical = PhysicalCurrentDirectory(*directory);
  if (!physical) return false;
  std::optional<std::string> installed = environment.installedData();
  return installed && GiveMissingFiles(*physical, *installed, calls);
}

bool EnterStartDirectory() {
  return EnterStartDirectory(
      {std::getenv("HOME"), std::getenv("XDG_DATA_HOME"), InstalledDataDirectory});
}

}  // namespace tamoro
