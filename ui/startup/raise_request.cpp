// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/raise_request.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "ui/startup/single_copy.h"

namespace tamoro {

namespace {

// Lets a newly started copy ask the running one to come forward, over a Unix socket whose path
// derives from the single-copy lock. The sender encodes a request with the launch tokens from its
// environment and sends it as one packet. The running copy's listener accepts a connection, reads
// that packet when its notifier fires, and emits Requested if it decodes. Both ends check that the
// other belongs to the same user, and encoder and decoder apply the same token rules.
constexpr std::string_view kRequest = "raise";
constexpr std::string_view kStartupIdName = "DESKTOP_STARTUP_ID";
constexpr std::string_view kActivationTokenName = "XDG_ACTIVATION_TOKEN";
// SOCK_SEQPACKET keeps packet boundaries, so one recv returns one whole request and no length
// field is needed.
constexpr int kSocketType = SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK;

std::optional<sockaddr_un> SocketAddress() {
  const std::string path = RaiseSocketPath();
  sockaddr_un address{};
  // The >= keeps room for the terminating null that the copy below includes; a longer path gives
  // no address rather than a truncated one.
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
  // lstat does not follow a symbolic link, so a link counts as a foreign file and is kept. ENOENT
  // means the name is free.
  if (lstat(path, &info) != 0) return errno == ENOENT;
  return S_ISSOCK(info.st_mode) && info.st_uid == geteuid() && unlink(path) == 0;
}

int Listen() {
  auto address = SocketAddress();
  if (!address || !ClearStaleSocket(address->sun_path)) return -1;
  int fd = socket(AF_UNIX, kSocketType, 0);
  if (fd < 0) return -1;
  // bind creates the socket file, and its mode is narrowed to the owner before listen, so nobody
  // can connect while wider permissions still apply.
  if (bind(fd, AsSockaddr(*address), sizeof *address) != 0 ||
      chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Printable ASCII without space, quote and backslash. Line breaks are excluded too, so a value
// cannot add a line of its own to the packet.
bool IsTokenByte(char c) { return c >= '!' && c <= '~' && c != '"' && c != '\\'; }

bool IsToken(std::string_view value) {
  return !value.empty() && value.size() <= kMaxLaunchToken &&
         std::all_of(value.begin(), value.end(), IsTokenByte);
}

std::string TokenFromEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value && IsToken(value) ? value : "";
}

void AppendLine(std::string& packet, std::string_view name, const std::string& value) {
  if (value.empty()) return;
  packet.append("\n").append(name).append("=").append(value);
}

// Stores the line "NAME=value" in `token`; false when it is not one, or
// names a token already given.
bool ReadLine(std::string_view line, LaunchToken& token) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = line.substr(0, equals);
  const std::string_view value = line.substr(equals + 1);
  std::string* field = name == kStartupIdName         ? &token.startupId
                       : name == kActivationTokenName ? &token.activationToken
                                                      : nullptr;
  // Empty values are refused, so a non-empty field proves that this name was already given.
  if (field == nullptr || !field->empty() || !IsToken(value)) return false;
  *field = value;
  return true;
}

}  // namespace

std::string EncodeRaiseRequest(const LaunchToken& token) {
  std::string packet(kRequest);
  // An unfit token is left out instead of failing the request; with neither token the packet is
  // just "raise".
  AppendLine(packet, kStartupIdName, IsToken(token.startupId) ? token.startupId : "");
  AppendLine(packet, kActivationTokenName,
             IsToken(token.activationToken) ? token.activationToken : "");
  return packet;
}

std::optional<LaunchToken> DecodeRaiseRequest(std::string_view packet) {
  if (!packet.starts_with(kRequest)) return std::nullopt;
  std::string_view rest = packet.substr(kRequest.size());
  LaunchToken token;
  // Each round takes a line break and the line after it, leaving rest empty or at the next break.
  // "raise" alone gives an empty token, while "raise\n" is refused because its last line has no
  // '='.
  while (!rest.empty()) {
    if (rest.front() != '\n') return std::nullopt;
    rest.remove_prefix(1);
    const std::string_view line = rest.substr(0, rest.find('\n'));
    if (!ReadLine(line, token)) return std::nullopt;
    rest.remove_prefix(line.size());
  }
  return token;
}

std::string RaiseSocketPath() {
  std::string path = SingleCopyLockPath();
  constexpr std::string_view kLockSuffix = ".lock";
  // A lock path "/d/a.lock" gives "/d/a.socket"; without that suffix, ".socket" is appended to the
  // whole path.
  if (path.ends_with(kLockSuffix)) path.resize(path.size() - kLockSuffix.size());
  return path + ".socket";
}

void SendRaiseRequest() {
  auto address = SocketAddress();
  if (!address) return;
  int fd = socket(AF_UNIX, kSocketType, 0);
  if (fd < 0) return;
  // The peer is checked before the tokens are sent, so another user's listener never receives
  // them.
  if (connect(fd, AsSockaddr(*address), sizeof *address) == 0 && PeerIsThisUser(fd)) {
    const std::string request = EncodeRaiseRequest(
        {TokenFromEnvironment(kStartupIdName), TokenFromEnvironment(kActivationTokenName)});
    [[maybe_unused]] ssize_t sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL);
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
  // The notifier goes before its descriptor is closed, so it never watches a closed or reused
  // number.
  listenerNotifier_.reset();
  close(listener_);
  if (auto address = SocketAddress()) unlink(address->sun_path);
}

// A new connection replaces one whose request has not come.
void RaiseRequests::Accept() {
  // The listener does not block, so a client that has already gone cannot stall the event loop
  // here.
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

// One packet, of which at most one byte more than the largest request is
// read: a longer one is no request.
void RaiseRequests::ReadRequest() {
  // recv cuts a longer packet to the buffer size, so the spare byte makes an oversized one show up
  // as kMaxRaiseRequest + 1.
  char bytes[kMaxRaiseRequest + 1];
  const ssize_t size = recv(connection_, bytes, sizeof bytes, 0);
  // Nothing to read yet: the connection stays open and the notifier fires again.
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
  // Each connection carries one request, and it is closed before Requested is emitted. A peer that
  // closed without sending gives size 0, which the decoder refuses.
  DropConnection();
  if (size < 0 || size > static_cast<ssize_t>(kMaxRaiseRequest)) return;
  if (const auto token = DecodeRaiseRequest(std::string_view(bytes, size))) emit Requested(*token);
}

void RaiseRequests::DropConnection() {
  if (connection_ < 0) return;
  connectionNotifier_.reset();
  close(connection_);
  // Marks that no connection is held, so a second call does nothing.
  connection_ = -1;
}

}  // namespace tamoro
