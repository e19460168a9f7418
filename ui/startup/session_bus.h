// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The D-Bus session bus when none can be reached. Qt's accessibility bridge
// looks the session bus up at the first widget; without an address libdbus
// then "autolaunches": it forks and searches the PATH for dbus-launch, and
// the start waits for that. When there is no address, no bus socket in the
// runtime directory and no dbus-launch to start one, the lookup can only
// fail, and saying so in the environment makes it fail at once. A session
// with a bus, or with dbus-launch installed, is left as it is.
#pragma once

#include <string>

namespace tamoro {

// Where libdbus would find or start a session bus.
struct SessionBusPlaces {
  const char* address;     // DBUS_SESSION_BUS_ADDRESS, or nullptr
  const char* runtimeDir;  // XDG_RUNTIME_DIR, or nullptr
  const char* path;        // PATH, or nullptr
  std::string binDir;      // where libdbus itself looks for dbus-launch first
};

// True when libdbus could reach a session bus: an address is set, the
// runtime directory holds the bus socket, or dbus-launch is an executable
// in binDir or on the PATH.
bool SessionBusReachable(const SessionBusPlaces& places);

// Sets DBUS_SESSION_BUS_ADDRESS to "disabled:" when no session bus can be
// reached from this process's environment. Call before the application.
void DisableUnreachableSessionBus();

}  // namespace tamoro
