// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include "base/join_path.h"
#include "settings/program_settings.h"

namespace tamoro {
namespace {

constexpr const char* kProfileName = "ZANPEL.INI";

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Relative PATH entries are taken from the current directory, so the path
// found is a full path whenever the current directory is.
std::optional<std::string> FindProfile(const std::string& currentDir,
                                       std::string_view pathVariable) {
  std::string here = JoinPath(currentDir, kProfileName);
  if (IsFile(here)) return here;
  while (!pathVariable.empty()) {
    std::size_t colon = pathVariable.find(':');
    std::string entry(pathVariable.substr(0, colon));
    pathVariable.remove_prefix(colon == std::string_view::npos ? pathVariable.size() : colon + 1);
    if (entry.empty()) continue;
    std::string candidate =
        JoinPath(entry[0] == '/' ? entry : JoinPath(currentDir, entry), kProfileName);
    if (IsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace tamoro
