// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/close_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace tamoro {

namespace {

// Turns termination signals into a Qt signal: the handler sets a flag and writes a byte, the
// notifier wakes the event loop, and Drain empties the socket before emitting. The socket pair and
// the flag are globals because a signal handler gets no object pointer.
constexpr std::array kCloseSignals{SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] is read by the event loop.
int signalSockets[2] = {-1, -1};
volatile std::sig_atomic_t signalArrived = 0;

void OnCloseSignal(int) {
  signalArrived = 1;
  const char byte = 1;
  // The socket does not block, so a full buffer makes this write fail instead of hanging; the
  // unread bytes already wake the loop.
  [[maybe_unused]] ssize_t written = write(signalSockets[0], &byte, 1);
}

void InstallHandlers(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kCloseSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

CloseSignals::CloseSignals(QObject* parent) : QObject(parent) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
    return;
  }
  notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CloseSignals::Drain);
  // Installed last, so the handler finds open descriptors.
  InstallHandlers(OnCloseSignal);
}

CloseSignals::~CloseSignals() {
  if (!notifier_) return;
  // The default action returns before the sockets close, so no later signal writes to a closed
  // descriptor.
  InstallHandlers(SIG_DFL);
  close(signalSockets[0]);
  close(signalSockets[1]);
  signalSockets[0] = signalSockets[1] = -1;
}

bool CloseSignals::Arrived() { return signalArrived != 0; }

void CloseSignals::Drain() {
  std::array<char, 64> bytes;
  // Several signals that arrived together end in one CloseRequested.
  while (read(signalSockets[1], bytes.data(), bytes.size()) > 0) {
  }
  emit CloseRequested();
}

}  // namespace tamoro
