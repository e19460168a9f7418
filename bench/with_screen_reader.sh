#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as under a screen reader: a session bus of its own with the
# accessibility bus started on it and its screen reader flag set, and an
# AT-SPI client listening for the object events a screen reader follows
# (caret moves, text and property changes, state changes), so that Qt's
# accessibility is active and sends every event. Combine it with
# bench/with_xvfb.sh for a display. Only the processes started here are
# ended, by their pids.
# Usage: bench/with_screen_reader.sh COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
end_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf -- "$work"
}
trap end_all EXIT

wait_for() {
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

mkdir -m 700 -- "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
: >"$work/bus"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
wait_for test -s "$work/bus" || { cat "$work/dbus.log" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
  string:ScreenReaderEnabled variant:boolean:true >/dev/null
/usr/bin/python3 "$here/atspi_listener.py" "$work/listening" &
pids+=($!)
wait_for test -s "$work/listening" || { echo "the AT-SPI client does not listen" >&2; exit 1; }
"$@"
