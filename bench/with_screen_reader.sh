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
# shellcheck source=scripts/own_processes.sh
source "$here/../scripts/own_processes.sh"
# shellcheck source=scripts/accessibility_bus.sh
source "$here/../scripts/accessibility_bus.sh"
work=$(mktemp -d)
trap 'end_all; rm -rf -- "$work"' EXIT

mkdir -m 700 -- "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
start_accessibility_bus "$work" || { cat "$work/dbus.log" >&2; exit 1; }
/usr/bin/python3 "$here/atspi_listener.py" "$work/listening" &
pids+=($!)
wait_for test -s "$work/listening" || { echo "the AT-SPI client does not listen" >&2; exit 1; }
"$@"
