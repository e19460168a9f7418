# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash

# start_accessibility_bus DIR: starts a D-Bus session bus of its own (its
# messages in DIR/dbus.log), exports DBUS_SESSION_BUS_ADDRESS and sets the
# screen reader flag of the accessibility bus as a screen reader sets it;
# the accessibility bus starts on the session bus at that first request,
# in the caller's XDG_RUNTIME_DIR, and ends with it. Appends the session
# bus's pid to `pids` (scripts/own_processes.sh, sourced first). Returns 1
# when either bus does not start. Sourced.
start_accessibility_bus() {
  local dir=$1
  : >"$dir/bus"
  dbus-daemon --session --nofork --print-address=3 3>"$dir/bus" 2>"$dir/dbus.log" &
  pids+=($!)
  wait_for test -s "$dir/bus" || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
  export DBUS_SESSION_BUS_ADDRESS
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null
}
