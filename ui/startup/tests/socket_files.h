// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Unix socket files for the tests of the start: the address of one, and one
// left behind by a server that ended.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include <cstring>

namespace tamoro::testing {

// The address of the Unix socket file `path`.
inline sockaddr_un SocketAddress(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = path.toLocal8Bit();
  std::memcpy(address.sun_path, name.constData(), name.size() + 1);
  return address;
}

// A socket file of `type` at `path` whose server has ended (bound, then
// closed without removing the file); false when it cannot be made.
inline bool LeaveSocketFile(const QString& path, int type = SOCK_STREAM) {
  const sockaddr_un address = SocketAddress(path);
  const int fd = socket(AF_UNIX, type, 0);
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return bound;
}

}  // namespace tamoro::testing
