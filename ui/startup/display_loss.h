// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the display connection (the X server or the Wayland compositor
// ended: a logout, a crash, a closed remote session) handled as a close.
//
// Qt's platform plugins end the process at once when the connection breaks:
// xcb polls xcb_connection_has_error() in QXcbConnection::processXcbEvents,
// warns "The X11 connection broke (error N). Did the X11 server die?" and
// calls exit(1); its Xlib I/O error handler warns "The X11 connection broke:
// ..." and lets Xlib call exit(1); the Wayland plugin ends with qFatal("The
// Wayland connection ..."). No event, signal or aboutToQuit comes in
// between, and watching the connection's descriptor ourselves would race
// with that poll. The message itself is the one reliable hook: it is
// emitted on the thread that runs the event loop, between two events (an
// engine operation never runs while it is emitted), just before the end.
// There the close writes what a normal close writes, once, and the process
// ends without running exit()'s destructors under live threads.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace tamoro {

// Whether Qt's message says the display connection broke.
bool IsDisplayLossMessage(QtMsgType type, const QString& message);

// Installs a message handler (messages still reach the previous one) that,
// at a display-loss message on the main thread, calls `close` once and ends
// the process with the exit code it answers. SIGPIPE is ignored from then
// on, so that a write to the broken connection fails instead of ending the
// process.
void HandleDisplayLoss(std::function<int()> close);

}  // namespace tamoro
