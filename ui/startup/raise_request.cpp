// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/raise_request.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "ui/startup/single_copy.h"

namespace tamoro {

namespace {

constexpr std::string_view kRequest = "raise";
constexpr int kSocketType = SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK;

std::optional<sockaddr_un> SocketAddress() {
  const std::string path = RaiseSocketPath();
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

sockaddr* AsSockaddr(sockaddr_un& address) { return reinterpret_cast<sockaddr*>(&address); }

bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// A socket left by a copy that was killed is this user's and may go; any
// other file of that name stays, and then no one listens.
bool ClearStaleSocket(const char* path) {
  struct stat info {};
  if (lstat(path, &info) != 0) return errno == ENOENT;
  return S_ISSOCK(info.st_mode) && info.st_uid == geteuid() && unlink(path) == 0;
}

int Listen() {
  auto address = SocketAddress();
  if (!address || !ClearStaleSocket(address->sun_path)) return -1;
  int fd = socket(AF_UNIX, kSocketType, 0);
  if (fd < 0) return -1;
  if (bind(fd, AsSockaddr(*address), sizeof *address) != 0 ||
      chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string RaiseSocketPath() {
  std::string path = SingleCopyLockPath();
  constexpr std::string_view kLockSuffix = ".lock";
  if (path.ends_with(kLockSuffix)) path.resize(path.size() - kLockSuffix.size());
  return path + ".socket";
}

void SendRaiseRequest() {
  auto address = SocketAddress();
  if (!address) return;
  int fd = socket(AF_UNIX, kSocketType, 0);
  if (fd < 0) return;
  if (connect(fd, AsSockaddr(*address), sizeof *address) == 0 && PeerIsThisUser(fd)) {
    [[maybe_unused]] ssize_t sent = send(fd, kRequest.data(), kRequest.size(), MSG_NOSIGNAL);
  }
  close(fd);
}

RaiseRequests::RaiseRequests(QObject* parent) : QObject(parent), listener_(Listen()) {
  if (listener_ < 0) return;
  listenerNotifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  connect(listenerNotifier_.get(), &QSocketNotifier::activated, this, &RaiseRequests::Accept);
}

RaiseRequests::~RaiseRequests() {
  DropConnection();
  if (listener_ < 0) return;
  listenerNotifier_.reset();
  close(listener_);
  if (auto address = SocketAddress()) unlink(address->sun_path);
}

// A new connection replaces one whose request has not come.
void RaiseRequests::Accept() {
  int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return;
  if (!PeerIsThisUser(fd)) {
    close(fd);
    return;
  }
  DropConnection();
  connection_ = fd;
  connectionNotifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(connectionNotifier_.get(), &QSocketNotifier::activated, this,
          &RaiseRequests::ReadRequest);
}

// One packet, of which at most one byte more than a request is read.
void RaiseRequests::ReadRequest() {
  char bytes[kRequest.size() + 1];
  const ssize_t size = recv(connection_, bytes, sizeof bytes, 0);
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
  DropConnection();
  if (size == static_cast<ssize_t>(kRequest.size()) && std::string_view(bytes, size) == kRequest) {
    emit Requested();
  }
}

void RaiseRequests::DropConnection() {
  if (connection_ < 0) return;
  connectionNotifier_.reset();
  close(connection_);
  connection_ = -1;
}

}  // namespace tamoro
