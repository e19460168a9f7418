// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second start shows the running copy: before it ends, the second copy
// asks the first, over a local socket beside the lock file, to raise and
// activate its main window.
//
// The socket is a sequenced-packet socket that only its owner may connect
// to (mode 0600, in the user's runtime directory where there is one), and
// each side checks that the other runs as the same user. The running copy
// reads at most a few bytes of one request per connection and ignores any
// other content.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>
#include <string>

namespace tamoro {

// The socket's path: the lock file's, with ".socket" for ".lock".
std::string RaiseSocketPath();

// Asks the running copy of this user to show its window. Returns at once,
// whether or not anyone listens.
void SendRaiseRequest();

// The running copy's end: listens from construction (a few system calls,
// no thread) until destruction, which removes the socket.
class RaiseRequests : public QObject {
  Q_OBJECT

 public:
  explicit RaiseRequests(QObject* parent = nullptr);
  ~RaiseRequests() override;

 signals:
  void Requested();

 private:
  void Accept();
  void ReadRequest();
  void DropConnection();

  int listener_ = -1;
  int connection_ = -1;  // the one connection whose request is awaited
  std::unique_ptr<QSocketNotifier> listenerNotifier_;
  std::unique_ptr<QSocketNotifier> connectionNotifier_;
};

}  // namespace tamoro
