#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The running window names the desktop entry it belongs to, so that a dock
# or task switcher shows the entry's icon and name and matches the window
# to a pinned launcher: on X11 its WM_CLASS class is the entry's
# StartupWMClass (xprop), on Wayland its xdg-shell app id is the entry's id
# (WAYLAND_DEBUG), and the entry asks for startup notification, so that a
# launcher hands over the id that a second start's raise passes on. Each
# start has its own Xvfb or headless weston, runtime directory and HOME;
# only the processes started here are ended, by their pids.
# Usage: window_identity_test.sh TAMORO DESKTOP_ENTRY
set -euo pipefail
program=$1
entry=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/x_server.sh
source "$here/../../scripts/x_server.sh"
# shellcheck source=scripts/own_processes.sh
source "$here/../../scripts/own_processes.sh"
work=$(mktemp -d)
trap 'end_all; rm -rf -- "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

for tool in Xvfb xdotool xprop weston; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/setup.sh installs it" >&2; exit 1; }
done

field() { sed -n "s/^$1=//p" "$entry"; }
id=$(basename -- "$entry" .desktop)
[ "$(field StartupNotify)" = true ] || fail "the desktop entry lacks StartupNotify=true"
wm_class=$(field StartupWMClass)
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"

# Starts the program with its own runtime directory and HOME ($1, made
# here) and the environment given after it; sets program_pid.
start_program() {
  local dir=$1
  shift
  mkdir -m 700 -- "$dir" "$dir/runtime" "$dir/home"
  (cd "$dir/home" && exec env XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" "$@" "$program") \
    >"$dir/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}

# X11: the class half of WM_CLASS of the program's mapped window.
mkdir -- "$work/x"
start_x_server "$work/x" || { cat "$work/x/xvfb.log" >&2; echo "FAIL: no X server" >&2; exit 1; }
pids+=("$x_server_pid")
start_program "$work/x11" env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
program_window() { xdotool search --onlyvisible --pid "$program_pid" >"$work/window" 2>/dev/null; }
if wait_for program_window; then
  class=$(xprop -id "$(head -n 1 "$work/window")" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
  [ "$class" = "$wm_class" ] || fail "WM_CLASS class \"$class\", StartupWMClass \"$wm_class\""
else
  fail "no window on X11: $(cat "$work/x11/program.log")"
fi
end_all

# Wayland: the app id the program gives its toplevel, in the protocol log.
mkdir -m 700 -- "$work/compositor"
XDG_RUNTIME_DIR=$work/compositor weston --backend=headless-backend.so --idle-time=0 \
  --socket=wayland-identity >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for test -S "$work/compositor/wayland-identity" || { cat "$work/weston.log" >&2; exit 1; }
start_program "$work/wayland" env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  WAYLAND_DISPLAY="$work/compositor/wayland-identity"
app_id_set() { grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$work/wayland/program.log"; }
if wait_for app_id_set; then
  app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/wayland/program.log" | head -n 1)
  [ "$app_id" = "$id" ] || fail "Wayland app id \"$app_id\", desktop entry id \"$id\""
else
  fail "no toplevel on Wayland: $(grep -v '^\[' "$work/wayland/program.log" | tail -n 5)"
fi
exit $status
