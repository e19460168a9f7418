#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs scripts/run.sh as a newcomer would, on a private Xvfb with a runtime
# directory, HOME and start directory of its own: run.sh sets up, builds,
# installs into build-run/install and starts the installed program, whose
# main window must map within 30 minutes (the build included). The program
# is then ended by its pid (run.sh execs it) with SIGTERM and must end
# with status 0. Says how long the build and the start took.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/x_server.sh
source "$repo/scripts/x_server.sh"
# shellcheck source=scripts/own_processes.sh
source "$repo/scripts/own_processes.sh"
# Xvfb and xdotool come with the project's packages, which run.sh would
# install only after the server is needed.
bash "$repo/scripts/setup.sh"
work=$(mktemp -d)
trap 'end_all; rm -rf -- "$work"' EXIT

start_x_server "$work" || { cat "$work/xvfb.log" >&2; echo "FAIL: no X server" >&2; exit 1; }
pids+=("$x_server_pid")
mkdir -m 700 -- "$work/runtime" "$work/home" "$work/start"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_DATA_HOME

program=$repo/build-run/install/bin/tamoro
now_ms() { echo $(($(date +%s%N) / 1000000)); }
started=$(now_ms)
(cd "$work/start" && exec bash "$repo/scripts/run.sh") >"$work/run.log" 2>&1 &
run_pid=$!
pids+=("$run_pid")

# True once run.sh has become the installed program and a window of that
# pid is mapped.
program_window_mapped() {
  [ "$(readlink "/proc/$run_pid/exe" 2>/dev/null)" = "$program" ] &&
    xdotool search --onlyvisible --pid "$run_pid" >/dev/null 2>&1
}
exec_seen=
for _ in $(seq 90000); do
  if [ -z "$exec_seen" ] && [ "$(readlink "/proc/$run_pid/exe" 2>/dev/null)" = "$program" ]; then
    exec_seen=$(now_ms)
  fi
  program_window_mapped && break
  kill -0 "$run_pid" 2>/dev/null || break
  sleep 0.02
done
if ! program_window_mapped; then
  tail -n 30 "$work/run.log" >&2
  echo "FAIL: scripts/run.sh showed no window of the installed program" >&2
  exit 1
fi
mapped=$(now_ms)
echo "scripts/run.sh: set up, built and installed in $(((exec_seen - started) / 1000)) s;" \
  "the window mapped $((mapped - exec_seen)) ms after the program started (polled every 20 ms)"
xwininfo -root -tree | grep '("tamoro"' | head -n 1

kill -TERM "$run_pid"
rc=0
wait "$run_pid" || rc=$?
pids=("$x_server_pid")
[ "$rc" = 0 ] || { tail -n 30 "$work/run.log" >&2; echo "FAIL: tamoro ended with $rc after SIGTERM" >&2; exit 1; }
echo "ended by SIGTERM with status 0"
