// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bringing a window of this program forward on X11 when a second start
// asks for it, the way the window manager grants it to the user's own
// action. Qt's own activation carries the time of the last event the
// program saw, which a focus-stealing prevention (mutter's) weighs against
// the keys typed since into another window and refuses.
//
// With the startup-notification id the second start was launched with
// (DESKTOP_STARTUP_ID, ending in "_TIME" and the launch's server time) the
// window takes the id (_NET_STARTUP_ID), the activation is an application's
// request at the launch's time, and the launch's feedback (a busy cursor,
// a task-bar entry) ends with the id's "remove" message. Without one, or
// without a time in it, the request is sent as a pager sends it (source
// indication 2) at the server's current time: the user asked for the
// window from outside it (a terminal, a menu), and window managers grant
// that whatever was typed last.
//
// Qt's own request is sent as well, for window managers that take only an
// application's; the requests here go over a connection of their own to
// the display the program runs on ($DISPLAY), made for each activation and
// closed once the server has handled them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tamoro {

// The server time in a startup-notification id: the decimal number after
// its last "_TIME", which ends it; nothing when there is none.
std::optional<std::uint32_t> StartupIdTime(std::string_view startupId);

// Asks the window manager to raise and focus the top-level `window`.
void ActivateX11Window(std::uint32_t window, std::string_view startupId);

}  // namespace tamoro
