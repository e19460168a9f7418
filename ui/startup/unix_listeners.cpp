// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/unix_listeners.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace tamoro {

namespace {

// The name a socket was bound to, from the kernel's UNIX_DIAG_NAME
// attribute: a path with its terminating zero, or an abstract name after
// its leading zero, given "@" here as the tools show it.
std::string BoundName(const char* bytes, std::size_t size) {
  if (size > 0 && bytes[0] == '\0') return "@" + std::string(bytes + 1, size - 1);
  return std::string(bytes, strnlen(bytes, size));
}

// The names of the stream sockets in one message of the kernel's answer.
void AddNames(const nlmsghdr* message, std::set<std::string>& names) {
  const auto* entry = static_cast<const unix_diag_msg*>(NLMSG_DATA(message));
  if (message->nlmsg_len < NLMSG_LENGTH(sizeof *entry) || entry->udiag_type != SOCK_STREAM) {
    return;
  }
  auto size = static_cast<int>(message->nlmsg_len - NLMSG_LENGTH(sizeof *entry));
  for (auto* attribute = reinterpret_cast<const rtattr*>(entry + 1); RTA_OK(attribute, size);
       attribute = RTA_NEXT(attribute, size)) {
    if (attribute->rta_type == UNIX_DIAG_NAME) {
      names.insert(
          BoundName(static_cast<const char*>(RTA_DATA(attribute)), RTA_PAYLOAD(attribute)));
    }
  }
}

// The kernel's list of the listening Unix sockets of the process's network
// namespace (sock_diag: it leaves out every socket that does not listen,
// so the answer stays short however many sockets a desktop holds), by
// name; nothing when the kernel does not answer.
std::optional<std::set<std::string>> ListeningSockets() {
  const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
  if (fd < 0) return std::nullopt;
  struct {
    nlmsghdr header;
    unix_diag_req request;
  } ask{};
  ask.header.nlmsg_len = sizeof ask;
  ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  ask.request.sdiag_family = AF_UNIX;
  ask.request.udiag_states = 1U << TCP_LISTEN;
  ask.request.udiag_show = UDIAG_SHOW_NAME;
  bool failed = ::send(fd, &ask, sizeof ask, 0) != static_cast<ssize_t>(sizeof ask);
  bool complete = false;
  std::set<std::string> names;
  alignas(nlmsghdr) char buffer[16384];
  while (!failed && !complete) {
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    failed = got <= 0;
    int left = failed ? 0 : static_cast<int>(got);
    for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer);
         !failed && !complete && NLMSG_OK(message, left); message = NLMSG_NEXT(message, left)) {
      failed = message->nlmsg_type == NLMSG_ERROR;
      complete = message->nlmsg_type == NLMSG_DONE;
      if (!failed && !complete) AddNames(message, names);
    }
  }
  ::close(fd);
  if (failed) return std::nullopt;
  return names;
}

bool IsSocketFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Whether something takes a client on the Unix socket `path` (in the
// abstract namespace when `abstract`): a connection, closed at once.
bool SocketTakesAClient(const std::string& path, bool abstract = false) {
  sockaddr_un address{};
  const std::size_t offset = abstract ? 1 : 0;
  if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + offset, path.c_str(), path.size());
  const socklen_t size =
      offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

UnixListeners::UnixListeners(bool askTheKernel)
    : listening_(askTheKernel ? ListeningSockets() : std::nullopt) {}

bool UnixListeners::Listens(const std::string& path, bool abstract) const {
  if (!listening_) return (abstract && SocketTakesAClient(path, true)) || SocketTakesAClient(path);
  if (abstract && listening_->contains("@" + path)) return true;
  if (!IsSocketFile(path)) return false;
  return listening_->contains(path) || SocketTakesAClient(path);
}

}  // namespace tamoro
