// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second start shows the running copy: before it ends, the second copy
// asks the first, over a local socket beside the lock file, to raise and
// activate its main window. The request carries what the second start was
// given by whoever launched it for bringing a window forward, so that the
// window manager grants the activation as it would to the new copy: the
// startup-notification id (DESKTOP_STARTUP_ID, on X11) and the activation
// token (XDG_ACTIVATION_TOKEN, on Wayland).
//
// The socket is a sequenced-packet socket that only its owner may connect
// to (mode 0600, in the user's runtime directory where there is one), and
// each side checks that the other runs as the same user. The running copy
// reads at most one packet of kMaxRaiseRequest bytes per connection and
// ignores any packet that is not a request.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tamoro {

// What a launcher gave the second start for bringing a window forward;
// each is empty when it gave none.
struct LaunchToken {
  std::string startupId;        // DESKTOP_STARTUP_ID
  std::string activationToken;  // XDG_ACTIVATION_TOKEN

  bool operator==(const LaunchToken&) const = default;
};

// The largest request, in bytes; a token longer than kMaxLaunchToken bytes,
// or with a byte outside '!'..'~' or a quote or backslash, is left out.
inline constexpr std::size_t kMaxLaunchToken = 200;
inline constexpr std::size_t kMaxRaiseRequest = 100 + 2 * kMaxLaunchToken;

// The packet: "raise", then for each token a line "NAME=value".
std::string EncodeRaiseRequest(const LaunchToken& token);
// The token of a request; nothing when `packet` is not one.
std::optional<LaunchToken> DecodeRaiseRequest(std::string_view packet);

// The socket's path: the lock file's, with ".socket" for ".lock".
std::string RaiseSocketPath();

// Asks the running copy of this user to show its window, passing on this
// process's DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN. Returns at once,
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
  void Requested(const tamoro::LaunchToken& token);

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
