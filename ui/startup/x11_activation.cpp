// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/x11_activation.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

namespace tamoro {

namespace {

// _NET_ACTIVE_WINDOW's source indication.
constexpr std::uint32_t kFromApplication = 1;
constexpr std::uint32_t kFromPager = 2;
// A startup-notification message travels in pieces of this many bytes.
constexpr std::size_t kStartupInfoPiece = 20;
// The window manager selects these events on the root window, so a client message sent with this
// mask reaches it.
constexpr std::uint32_t kRootEvents =
    XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;

// XCB hands over replies and events as malloc'ed memory that the caller must free, so unique_ptr
// needs this in place of delete.
struct Free {
  void operator()(void* p) const { std::free(p); }
};
// xcb_connect gives a non-null object even when it fails, so this runs for a failed connection too
// and releases it.
struct Disconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// Waits for the reply at once, so each call costs a round trip. The atom is created when the
// server does not have it yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data());
  std::unique_ptr<xcb_intern_atom_reply_t, Free> reply(xcb_intern_atom_reply(c, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Steps through the screens until `number` reaches 0. With one screen, number 1 steps once, leaves
// rem at 0 and gives nullptr.
xcb_screen_t* Screen(xcb_connection_t* c, int number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (; it.rem > 0 && number > 0; --number) xcb_screen_next(&it);
  return it.rem > 0 ? it.data : nullptr;
}

// The server's time now: the time of the notification of a change to a
// property of `own`, a window of this connection.
xcb_timestamp_t ServerTime(xcb_connection_t* c, xcb_window_t own) {
  const xcb_atom_t name = XCB_ATOM_WM_NAME;
  // Appending zero bytes leaves the property as it was, yet the server still reports a change.
  // `own` must have property-change events selected, or the wait below never ends.
  xcb_change_property(c, XCB_PROP_MODE_APPEND, own, name, XCB_ATOM_STRING, 8, 0, nullptr);
  // The request may still sit in the output buffer; waiting without sending it could block for
  // good.
  xcb_flush(c);
  while (std::unique_ptr<xcb_generic_event_t, Free> event{xcb_wait_for_event(c)}) {
    // The top bit marks an event sent by another client and is masked off before comparing. Events
    // of other types are dropped.
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
      return reinterpret_cast<xcb_property_notify_event_t*>(event.get())->time;
    }
  }
  // Reached when the connection breaks and the wait gives null.
  return XCB_CURRENT_TIME;
}

// Format 32 goes to the window manager; format 8, the startup pieces, goes to whoever watches
// property changes on the root window.
void SendToRoot(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                std::uint8_t format, const void* data, std::size_t size) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = format;
  event.window = window;
  event.type = type;
  // At most 20 bytes fit, just what the five 32-bit values of an activation take. A shorter piece
  // leaves the rest zero from the initialisation above.
  std::copy_n(static_cast<const std::uint8_t*>(data), std::min(size, sizeof event.data.data8),
              event.data.data8);
  xcb_send_event(c, 0, root,
                 format == 32 ? kRootEvents : std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE},
                 reinterpret_cast<const char*>(&event));
}

// Ends the launch's feedback: "remove: ID=..." with its terminating zero, in
// pieces, the first as _NET_STARTUP_INFO_BEGIN.
void RemoveStartup(xcb_connection_t* c, xcb_window_t root, xcb_window_t own,
                   std::string_view startupId) {
  std::string message = "remove: ID=" + std::string(startupId);
  message.push_back('\0');
  const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(c, "_NET_STARTUP_INFO");
  // Receivers join the pieces by their window, so each one names `own`. An id of 20 characters
  // makes 11 + 20 + 1 = 32 bytes: a piece of 20, then one of 12.
  for (std::size_t at = 0; at < message.size(); at += kStartupInfoPiece) {
    SendToRoot(c, root, own, at == 0 ? begin : more, 8, message.data() + at,
               std::min(kStartupInfoPiece, message.size() - at));
  }
}

}  // namespace

// The last "_TIME" counts, so "a_TIME1_TIME25" gives 25.
std::optional<std::uint32_t> StartupIdTime(std::string_view startupId) {
  const std::size_t at = startupId.rfind("_TIME");
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view digits = startupId.substr(at + 5);
  std::uint32_t time = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
  // The digits must run to the very end and fit 32 bits: "_TIME", "_TIME12x" and "_TIME4294967296"
  // all give nothing.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return time;
}

void ActivateX11Window(std::uint32_t window, std::string_view startupId) {
  int screenNumber = 0;
  std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, &screenNumber));
  xcb_connection_t* c = connection.get();
  const xcb_screen_t* screen = xcb_connection_has_error(c) ? nullptr : Screen(c, screenNumber);
  if (screen == nullptr) return;
  // A window that is never mapped: it receives the property event ServerTime waits for and
  // identifies the startup message.
  const xcb_window_t own = xcb_generate_id(c);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, 0, own, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);

  const std::optional<std::uint32_t> launchTime = StartupIdTime(startupId);
  if (!startupId.empty()) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_STARTUP_ID"),
                        Atom(c, "UTF8_STRING"), 8, static_cast<std::uint32_t>(startupId.size()),
                        startupId.data());
  }
  // Source, time and the requester's active window (none here). ServerTime runs only when the id
  // gave no time, which spares the wait otherwise.
  const std::uint32_t request[5] = {launchTime ? kFromApplication : kFromPager,
                                    launchTime ? *launchTime : ServerTime(c, own), XCB_NONE, 0, 0};
  SendToRoot(c, screen->root, window, Atom(c, "_NET_ACTIVE_WINDOW"), 32, request, sizeof request);
  if (!startupId.empty()) RemoveStartup(c, screen->root, own, startupId);
  // Only after RemoveStartup, whose messages carry this window's id.
  xcb_destroy_window(c, own);
  // A round trip: the server has handled every request before the
  // connection closes.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace tamoro
