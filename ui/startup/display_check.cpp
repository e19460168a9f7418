// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace tamoro {

namespace {

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// Whether something listens on the Unix socket at `path`, in the abstract
// namespace when `abstract`.
bool SocketTakesAClient(const std::string& path, bool abstract = false) {
  sockaddr_un address{};
  const std::size_t offset = abstract ? 1 : 0;
  if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + offset, path.c_str(), path.size());
  const socklen_t size =
      offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0;
  ::close(fd);
  return connected;
}

// The number of a display on this machine (":N", ":N.S", "unix:N"), or
// nothing.
std::optional<std::string> LocalDisplayNumber(std::string_view display) {
  if (display.starts_with("unix:")) display.remove_prefix(4);
  if (!display.starts_with(':')) return std::nullopt;
  const std::string_view number = display.substr(1, display.find('.') - 1);
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (number.empty() || !std::all_of(number.begin(), number.end(), isDigit)) return std::nullopt;
  return std::string(number);
}

// A local X server is asked only whether it listens (a connection of the
// X protocol costs the start a round trip), in the abstract namespace or
// in the file system as libxcb tries them; any other display by a
// connection.
bool XServerTakesAClient(const char* display) {
  if (const std::optional<std::string> number = LocalDisplayNumber(display)) {
    const std::string path = "/tmp/.X11-unix/X" + *number;
    return SocketTakesAClient(path, true) || SocketTakesAClient(path);
  }
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool connected = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return connected;
}

// Nothing when the X server takes a client, else what could not be opened.
std::optional<std::string> X11Failure(const DisplayEnvironment& environment) {
  if (!IsSet(environment.display)) return "an X display (DISPLAY is not set)";
  if (XServerTakesAClient(environment.display)) return std::nullopt;
  return "the X display '" + std::string(environment.display) + "'";
}

std::optional<std::string> WaylandFailure(const DisplayEnvironment& environment) {
  const std::string name =
      IsSet(environment.waylandDisplay) ? environment.waylandDisplay : "wayland-0";
  std::string path = name;
  if (name.front() != '/') {
    if (!IsSet(environment.runtimeDir)) {
      return "the Wayland display '" + name + "' (XDG_RUNTIME_DIR is not set)";
    }
    path = std::string(environment.runtimeDir) + "/" + name;
  }
  if (SocketTakesAClient(path)) return std::nullopt;
  return "the Wayland display '" + name + "'";
}

std::vector<std::string_view> Split(std::string_view list) {
  std::vector<std::string_view> names;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t end = std::min(list.find(';', at), list.size());
    names.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return names;
}

}  // namespace

std::optional<std::string> UnreachableDisplay(const DisplayEnvironment& environment) {
  std::vector<std::string_view> platforms;
  if (IsSet(environment.platform)) {
    platforms = Split(environment.platform);
  } else {
    if (IsSet(environment.display)) platforms.push_back("xcb");
    if (IsSet(environment.waylandDisplay)) platforms.push_back("wayland");
    if (platforms.empty()) {
      return "tamoro: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
  }
  std::string failures;
  for (const std::string_view platform : platforms) {
    if (platform.empty()) continue;
    std::optional<std::string> failure;
    if (platform.starts_with("xcb")) {
      failure = X11Failure(environment);
    } else if (platform.starts_with("wayland")) {
      failure = WaylandFailure(environment);
    }
    if (!failure) return std::nullopt;
    failures += (failures.empty() ? "" : ", nor ") + *failure;
  }
  if (failures.empty()) return std::nullopt;
  return "tamoro: cannot open " + failures;
}

std::optional<std::string> UnreachableDisplay() {
  return UnreachableDisplay({std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                             std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")});
}

}  // namespace tamoro
