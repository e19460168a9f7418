// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the display connection (the X server or the Wayland compositor
// ended: a logout, a crash, a closed remote session) handled as a close.
//
// Qt's platform plugins end the process at once when the connection breaks:
// xcb polls xcb_connection_has_error() in QXcbConnection::processXcbEvents
// on the main thread, warns "The X11 connection broke (error N). Did the X11
// server die?" and calls exit(1); its Xlib I/O error handler warns "The X11
// connection broke: ..." and lets Xlib call exit(1); the Wayland plugin
// warns "The Wayland connection broke. Did the Wayland compositor die?" (or
// "... experienced a fatal error: ...") from its event thread and ends the
// process there (other Qt versions make it a fatal message). No event,
// signal or aboutToQuit comes in between, and watching the connection's
// descriptor ourselves would race with that poll. The message itself is the
// one reliable hook, just before the end. On the main thread it comes
// between two events (an engine operation never runs while it is emitted);
// from another thread the main thread is asked to close, and the reporting
// thread waits meanwhile, so that the process does not end under the close.
// The close writes what a normal close writes, once, and the process ends
// without running exit()'s destructors under live threads.
//
// Logging rules (QT_LOGGING_RULES='*.warning=false', 'qt.qpa.*=false') would
// keep the message from the handler: the warnings of the categories that
// carry it stay enabled, and the handler drops those the rules switched off
// instead, so the rules still decide what is printed.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace tamoro {

// Whether Qt's message says the display connection broke.
bool IsDisplayLossMessage(QtMsgType type, const QString& message);

// Installs a message handler (messages still reach the previous one, as the
// logging rules allow) that, at a display-loss message, calls `close` once
// on the main thread and ends the process with the exit code it answers.
// SIGPIPE is ignored from then on, so that a write to the broken connection
// fails instead of ending the process.
void HandleDisplayLoss(std::function<int()> close);

// Once the event loop has ended with `exitCode` (the window's close has
// written both files): a display loss reported from then on, or one whose
// close the main thread has not taken up, ends the process at once with
// that code instead of waiting for a main thread that takes no more events.
void SettleDisplayLoss(int exitCode);

}  // namespace tamoro
