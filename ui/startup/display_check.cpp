// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/display_check.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/join_path.h"
#include "ui/startup/unix_listeners.h"

namespace tamoro {

namespace {

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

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

// A local X server that listens where libxcb connects first (the abstract
// name, then the file, of its display number) is found without a
// connection; anything else (a remote display, a local one reached over
// TCP, a name libxcb does not take, no server at all) is asked by a
// connection of the X protocol, as Qt will connect.
bool XServerTakesAClient(const char* display, const UnixListeners& listeners) {
  const std::optional<std::string> number = LocalDisplayNumber(display);
  if (number && listeners.Listens("/tmp/.X11-unix/X" + *number, true)) return true;
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool connected = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return connected;
}

// Nothing when the X server takes a client, else what could not be opened.
std::optional<std::string> X11Failure(const DisplayEnvironment& environment,
                                      const UnixListeners& listeners) {
  if (!IsSet(environment.display)) return "an X display (DISPLAY is not set)";
  if (XServerTakesAClient(environment.display, listeners)) return std::nullopt;
  return "the X display '" + std::string(environment.display) + "'";
}

std::optional<std::string> WaylandFailure(const DisplayEnvironment& environment,
                                          const UnixListeners& listeners) {
  const std::string name =
      IsSet(environment.waylandDisplay) ? environment.waylandDisplay : "wayland-0";
  std::string path = name;
  if (name.front() != '/') {
    if (!IsSet(environment.runtimeDir)) {
      return "the Wayland display '" + name + "' (XDG_RUNTIME_DIR is not set)";
    }
    path = JoinPath(environment.runtimeDir, name);
  }
  if (listeners.Listens(path)) return std::nullopt;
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
  std::optional<UnixListeners> listeners;  // the kernel is asked when first needed
  const auto sockets = [&]() -> const UnixListeners& {
    if (!listeners) listeners.emplace(environment.listSockets);
    return *listeners;
  };
  std::string failures;
  for (const std::string_view platform : platforms) {
    if (platform.empty()) continue;
    std::optional<std::string> failure;
    if (platform.starts_with("xcb")) {
      failure = X11Failure(environment, sockets());
    } else if (platform.starts_with("wayland")) {
      failure = WaylandFailure(environment, sockets());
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
