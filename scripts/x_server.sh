# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# start_x_server DIR [SCREEN]: starts a private Xvfb (the server picks a free
# display number and writes it to descriptor 3, -displayfd) and goes on
# only once a client has connected to it. A server that cannot be reached
# (another server's start or end took its display or removed its socket)
# is ended and another one started, five in all. Exports DISPLAY and sets
# x_server_pid (end it by that pid); the servers' messages go to
# DIR/xvfb.log. Returns 1 when no server could be reached.
# Sourced by the tests and benchmarks that need an X server.
start_x_server() {
  local dir=$1 screen=${2:-1280x1024x24} attempt
  for attempt in 1 2 3 4 5; do
    : >"$dir/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "$screen" 3>"$dir/display" 2>>"$dir/xvfb.log" &
    x_server_pid=$!
    if x_server_number "$dir/display"; then
      DISPLAY=:$(head -n 1 "$dir/display")
      export DISPLAY
      timeout 20 xdpyinfo >/dev/null 2>>"$dir/xvfb.log" && return 0
      echo "start_x_server: no client reaches $DISPLAY (attempt $attempt)" >>"$dir/xvfb.log"
    fi
    kill "$x_server_pid" 2>/dev/null || true
    wait "$x_server_pid" 2>/dev/null || true
  done
  x_server_pid=
  return 1
}

# Waits up to 20 seconds for the display number in FILE while the server
# runs.
x_server_number() {
  local _
  for _ in $(seq 400); do
    [ -s "$1" ] && return 0
    kill -0 "$x_server_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
