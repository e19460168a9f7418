// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace tamoro {
namespace {

// Looks for a bus by file checks alone, connecting to nothing and running nothing, and stops at
// the first place that passes. The environment is changed only after all of them fail.
bool IsSocket(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The regular-file test matters because access() with X_OK also succeeds on a directory that may
// be searched.
bool IsProgram(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// dbus-launch in one of the PATH's directories (an empty entry is the
// current directory, as execvp takes it).
bool OnPath(std::string_view path) {
  while (true) {
    // For "/usr/bin::/bin" the passes try "/usr/bin", "." and "/bin"; at the last entry `end` is
    // npos, so substr takes the whole rest.
    const std::size_t end = path.find(':');
    const std::string_view dir = path.substr(0, end);
    if (IsProgram((dir.empty() ? std::string(".") : std::string(dir)) + "/dbus-launch")) {
      return true;
    }
    if (end == std::string_view::npos) return false;
    path.remove_prefix(end + 1);
  }
}

}  // namespace

bool SessionBusReachable(const SessionBusPlaces& places) {
  if (places.address && *places.address) return true;
  if (places.runtimeDir && *places.runtimeDir &&
      IsSocket(std::string(places.runtimeDir) + "/bus")) {
    return true;
  }
  if (IsProgram(places.binDir + "/dbus-launch")) return true;
  return places.path && OnPath(places.path);
}

void DisableUnreachableSessionBus() {
  const SessionBusPlaces places{std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                                std::getenv("XDG_RUNTIME_DIR"), std::getenv("PATH"), "/usr/bin"};
  // Overwriting (the 1) matters when the variable is set but empty: that counts as no address, yet
  // would otherwise stay.
  if (!SessionBusReachable(places)) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace tamoro
