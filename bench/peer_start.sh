#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and memory of the `tamoro` command against tipp10, a typing
# trainer on Qt 6 Widgets from Debian, in one run: after a warm-up start of
# each, single runs of the one and the other alternate, so that a busy
# machine slows both alike. Each program has its own Xvfb server (without a
# window manager), its own HOME and its own XDG_RUNTIME_DIR. Tamoro starts in
# the prepared start directory of start_and_memory.sh; tipp10 as a returning
# user, with its lesson database built and its welcome dialog switched off.
# Prints, for each, the median time from exec to the mapped window and the
# median resident memory 2 s after the window was mapped, then the ratios
# Tamoro / tipp10.
#
# Installs tipp10 (with the SQLite driver it keeps its lessons in) when it is
# missing. Its first start builds the database, which takes half a minute;
# the result is kept in BUILD_DIR/bench/tipp10-home for later runs.
#
# Usage: bench/peer_start.sh [BUILD_DIR, default build] [PAIRS, default 15]
#   BENCH_CPUS=12-14 bench/peer_start.sh ... runs the servers and both
#   programs on those cores only.
#   BENCH_SESSION_BUS=1 bench/peer_start.sh ... gives each program a D-Bus
#   session bus of its own, as a desktop session has (by default there is
#   none, as under a bare X server).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
pairs=${2:-15}

install_peer() {
  local missing=() package
  for package in tipp10 libqt6sql6-sqlite; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
}

# tipp10 reads its settings from ~/.config/TIPP10/TIPP10.conf; the group
# "main" holds the keyboard layout and lessons a new user picks in the
# welcome dialog, and check_illustration=false keeps that dialog closed.
prepare_peer_home() {
  local home=$build/bench/tipp10-home
  [ -s "$home/.local/share/TIPP10/TIPP10/tipp10v2.db" ] && return
  rm -rf -- "$home"
  mkdir -p -- "$home/.config/TIPP10" "$home/runtime"
  chmod 700 "$home/runtime"
  printf '%s\n' '[main]' 'check_illustration=false' 'language_layout=us_qwerty_win' \
    'language_lesson=en_us_qwerty' >"$home/.config/TIPP10/TIPP10.conf"
  echo "first start of tipp10: building its lesson database..." >&2
  run_pinned "$repo/bench/with_xvfb.sh" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" \
    XDG_RUNTIME_DIR="$home/runtime" "$build/bench/start_bench" 1 "$home" tipp10 >/dev/null
  rm -rf -- "$home/runtime"
}

# Starts a private session bus for the program whose runtime directory is
# $1; its address goes to $1/bus.address, its pid to bus_pids.
start_session_bus() {
  run_pinned dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$1/bus.address" 4>"$1/bus.pid" >/dev/null
  bus_pids+=("$(cat "$1/bus.pid")")
}

end_session_buses() {
  local pid
  for pid in "${bus_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf -- "$work"
}

run_pinned() {
  if [ -n "${BENCH_CPUS:-}" ]; then taskset -c "$BENCH_CPUS" "$@"; else "$@"; fi
}

install_peer
. "$repo/bench/prepare_start.sh" "$build"
prepare_peer_home
mkdir -p -- "$work/tamoro-home" "$work/tipp10-runtime"
chmod 700 "$work/tipp10-runtime"
cp -a -- "$build/bench/tipp10-home" "$work/tipp10-home"
bus_pids=()
tamoro_bus= tipp10_bus=
if [ "${BENCH_SESSION_BUS:-0}" = 1 ]; then
  trap end_session_buses EXIT
  start_session_bus "$XDG_RUNTIME_DIR"
  start_session_bus "$work/tipp10-runtime"
  tamoro_bus=$(cat "$XDG_RUNTIME_DIR/bus.address")
  tipp10_bus=$(cat "$work/tipp10-runtime/bus.address")
fi
export tamoro_bus tipp10_bus

# Two servers: the outer one for Tamoro, the inner one for tipp10.
run_pinned "$repo/bench/with_xvfb.sh" sh -c 'export TAMORO_DISPLAY=$DISPLAY; exec "$@"' sh \
  "$repo/bench/with_xvfb.sh" sh -c '
  bench=$1 start=$2 pairs=$3 tamoro=$4 work=$5
  # The session bus address, or none at all.
  bus() { if [ -n "$1" ]; then echo "DBUS_SESSION_BUS_ADDRESS=$1"; else echo "-u DBUS_SESSION_BUS_ADDRESS"; fi; }
  tamoro() {
    env $(bus "$tamoro_bus") DISPLAY="$TAMORO_DISPLAY" HOME="$work/tamoro-home" \
      "$bench" 1 "$start" "$tamoro"
  }
  tipp10() {
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME $(bus "$tipp10_bus") HOME="$work/tipp10-home" \
      XDG_RUNTIME_DIR="$work/tipp10-runtime" "$bench" 1 "$work/tipp10-home" tipp10
  }
  tamoro >/dev/null
  tipp10 >/dev/null
  for i in $(seq "$pairs"); do
    tamoro | sed -n "s/^run  1:/tamoro:/p"
    tipp10 | sed -n "s/^run  1:/tipp10:/p"
  done
' sh "$build/bench/start_bench" "$start" "$pairs" "$build/install/bin/tamoro" "$work" |
  awk -v labels="tamoro tipp10" -f "$repo/bench/run_summary.awk"
