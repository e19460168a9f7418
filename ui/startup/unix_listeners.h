// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a server listens on a Unix stream socket, asked without
// connecting to it where the kernel can tell.
//
// A connection, even one closed at once, is a client the server has to
// accept and take down, and the display server does that while the
// program's own connection waits behind it. The kernel lists the listening
// sockets of the process's network namespace by the names they were bound
// to (sock_diag), so a listener found there costs the server nothing. A
// socket file the list does not hold (a server in another namespace, as in
// a container the socket was passed into, or a file left behind by a
// server that ended) is asked by a connection.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace tamoro {

class UnixListeners {
 public:
  // Without `askTheKernel` (or where the kernel does not answer), every
  // question is asked by a connection.
  explicit UnixListeners(bool askTheKernel = true);

  // Whether a server listens on the socket file `path`, or, when
  // `abstract`, on the name `path` in the abstract namespace (tried first,
  // as clients that know it do).
  bool Listens(const std::string& path, bool abstract = false) const;

 private:
  // The names of the listening stream sockets, "@" before an abstract one;
  // nothing when the kernel was not asked or did not answer.
  std::optional<std::set<std::string>> listening_;
};

}  // namespace tamoro
