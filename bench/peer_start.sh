#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and memory of the `tamoro` command against tipp10, a typing
# trainer on Qt 6 Widgets from Debian, and against a bare Qt Widgets window
# holding one label (bench/bare_label_window.cpp, built with the benchmark),
# in one run: after a warm-up start of each, single runs of the three
# alternate, so that a busy machine slows all alike. Tamoro and tipp10 each
# have their own Xvfb server (without a window manager), HOME and
# XDG_RUNTIME_DIR; the bare window shares Tamoro's. Tamoro starts in the
# prepared start directory of start_and_memory.sh; tipp10 as a returning
# user, with its lesson database built and its welcome dialog switched off.
# Prints, for each, the median time from exec to the mapped window, the
# median CPU time all its threads spent until then, and the median resident
# memory 2 s after the window was mapped, then the ratios of Tamoro's
# figures to the other two's.
#
# Installs tipp10 (with the SQLite driver it keeps its lessons in) when it is
# missing. Its first start builds the database, which takes half a minute;
# the result is kept in BUILD_DIR/bench/tipp10-home for later runs.
#
# Usage: bench/peer_start.sh [BUILD_DIR, default build] [ROUNDS, default 15]
#   BENCH_CPUS=12-14 bench/peer_start.sh ... runs the servers and the
#   programs on those cores only.
#   BENCH_SESSION_BUS=1 bench/peer_start.sh ... gives Tamoro (with the bare
#   window) and tipp10 each a D-Bus session bus of its own, as a desktop
#   session has (by default there is none, as under a bare X server).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
rounds=${2:-15}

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

install_peer
. "$repo/bench/prepare_start.sh" "$build"
prepare_peer_home
mkdir -p -- "$work/tamoro-home" "$work/tipp10-runtime"
chmod 700 "$work/tipp10-runtime"
cp -a -- "$build/bench/tipp10-home" "$work/tipp10-home"
start_session_bus "$XDG_RUNTIME_DIR"
tamoro_bus=$bus_address
start_session_bus "$work/tipp10-runtime"
tipp10_bus=$bus_address
export tamoro_bus tipp10_bus

# Two servers: the outer one for Tamoro and the bare window, the inner one
# for tipp10.
run_pinned "$repo/bench/with_xvfb.sh" sh -c 'export TAMORO_DISPLAY=$DISPLAY; exec "$@"' sh \
  "$repo/bench/with_xvfb.sh" sh -c '
  bench=$1 start=$2 rounds=$3 tamoro=$4 work=$5 bare=$6
  # The session bus address, or none at all.
  bus() { if [ -n "$1" ]; then echo "DBUS_SESSION_BUS_ADDRESS=$1"; else echo "-u DBUS_SESSION_BUS_ADDRESS"; fi; }
  on_tamoro_display() {
    env $(bus "$tamoro_bus") DISPLAY="$TAMORO_DISPLAY" HOME="$work/tamoro-home" \
      "$bench" 1 "$start" "$@"
  }
  tipp10() {
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME $(bus "$tipp10_bus") HOME="$work/tipp10-home" \
      XDG_RUNTIME_DIR="$work/tipp10-runtime" "$bench" 1 "$work/tipp10-home" tipp10
  }
  on_tamoro_display "$tamoro" >/dev/null
  tipp10 >/dev/null
  on_tamoro_display "$bare" >/dev/null
  for i in $(seq "$rounds"); do
    on_tamoro_display "$tamoro" | sed -n "s/^run  1:/tamoro:/p"
    tipp10 | sed -n "s/^run  1:/tipp10:/p"
    on_tamoro_display "$bare" | sed -n "s/^run  1:/bare:/p"
  done
' sh "$build/bench/start_bench" "$start" "$rounds" "$build/install/bin/tamoro" "$work" \
  "$build/bench/bare_label_window" |
  awk -v labels="tamoro tipp10 bare" -f "$repo/bench/run_summary.awk"
