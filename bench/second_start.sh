#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A second start of the installed `tamoro` command while its first copy
# runs: the time from exec to its end (it finds the lock held, passes the
# raise request to the first copy and ends with 0) and the CPU time it
# spent, single runs one after another (after a warm-up run) under a
# private Xvfb, in the prepared start directory of start_and_memory.sh.
# Prints the median, quartiles and extremes of each, in ms.
# Usage: bench/second_start.sh BUILD_DIR [RUNS, default 30]
#   BENCH_CPUS and BENCH_SESSION_BUS as for peer_start.sh.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
runs=${2:-30}
. "$repo/bench/prepare_start.sh" "$build"
start_session_bus "$XDG_RUNTIME_DIR"
if [ -n "$bus_address" ]; then export DBUS_SESSION_BUS_ADDRESS=$bus_address; else unset DBUS_SESSION_BUS_ADDRESS; fi

run_pinned "$repo/bench/with_xvfb.sh" bash -c '
  set -euo pipefail
  program=$1 start=$2 runs=$3
  cd "$start"
  "$program" &
  first=$!
  trap "kill $first 2>/dev/null || true; wait $first 2>/dev/null || true" EXIT
  for _ in $(seq 600); do
    [ -S "$XDG_RUNTIME_DIR/tamoro.socket" ] && break
    sleep 0.05
  done
  [ -S "$XDG_RUNTIME_DIR/tamoro.socket" ] || { echo "the first copy does not listen" >&2; exit 1; }
  TIMEFORMAT="%3R %3U %3S"
  "$program"
  for _ in $(seq "$runs"); do
    { time "$program" >/dev/null 2>&1; } 2>&1 || { echo "a second start failed" >&2; exit 1; }
  done
' sh "$build/install/bin/tamoro" "$start" "$runs" | awk '
  # Each line: wall, user and system seconds of one run.
  { wall[NR] = $1 * 1000; cpu[NR] = ($2 + $3) * 1000 }
  function sort(a, n,   i, j, x) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) {
      x = a[j]; a[j] = a[j - 1]; a[j - 1] = x }
  }
  function spread(a, n) {
    sort(a, n)
    return sprintf("%.1f ms median (quartiles %.1f-%.1f, min %.1f, max %.1f)",
                   n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2,
                   a[int((n + 3) / 4)], a[int((3 * n + 3) / 4)], a[1], a[n])
  }
  END {
    printf "second start, %d runs: ended after %s\n", NR, spread(wall, NR)
    printf "CPU time %s\n", spread(cpu, NR)
  }'
