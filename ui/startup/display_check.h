// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the window can open at all, asked before the program makes a
// directory or a file or takes a lock. Without a display Qt's platform
// plugin ends the process with abort() and advice to reinstall the
// application, long after the start directory and the lock were made.
//
// The platforms are the ones Qt would try: those QT_QPA_PLATFORM lists
// (separated by ";"), or without it X11 where DISPLAY is set and Wayland
// where WAYLAND_DISPLAY is. A local X server and a Wayland compositor are
// found listening on their sockets (unix_listeners.h: in the kernel's list
// of listening sockets, so that the server is not touched before Qt
// connects to it); the compositor's socket is
// $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY, or WAYLAND_DISPLAY when it is a path,
// "wayland-0" when unset. An X display not found so (a remote one, one
// reached over TCP, a name libxcb does not take, none) is asked by
// connecting to it as Qt would. A platform with a display of its own kind
// (offscreen, minimal, vnc, eglfs, linuxfb, ...) needs no check.
#pragma once

#include <optional>
#include <string>

namespace tamoro {

struct DisplayEnvironment {
  const char* platform = nullptr;        // QT_QPA_PLATFORM, or nullptr when unset
  const char* display = nullptr;         // DISPLAY
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
  const char* runtimeDir = nullptr;      // XDG_RUNTIME_DIR
  bool listSockets = true;               // false: every socket is asked by a connection
};

// Nothing when a display the window can open on is reachable, otherwise
// the one-line message naming each display that could not be opened.
std::optional<std::string> UnreachableDisplay(const DisplayEnvironment& environment);

// The same with the process's environment.
std::optional<std::string> UnreachableDisplay();

}  // namespace tamoro
