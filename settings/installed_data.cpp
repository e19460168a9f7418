// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/installed_data.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/file_replacement.h"

namespace tamoro {
namespace {

// From the installed program's directory to the installed data files, as
// the build computes it from the install directories.
constexpr char kProgramToData[] = TAMORO_PROGRAM_TO_DATA;
constexpr char kOwnPath[] = "/proc/self/exe";

// The running program's path, with every link resolved.
std::optional<std::string> OwnPath() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(kOwnPath, path.data(), path.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::optional<std::string> InstalledDataDirectory() {
  std::optional<std::string> program = OwnPath();
  if (!program) {
    ReportFileError(kOwnPath, std::strerror(errno));
    return std::nullopt;
  }
  return DirectoryPart(*program) + kProgramToData;
}

}  // namespace tamoro
