#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of two builds compared run by run, each as its installed `tamoro`
# command (whatever runs there before the window): single runs of the one
# and the other alternate under one private Xvfb, in the prepared
# start directory of start_and_memory.sh, so that a busy machine slows both
# alike (after a warm-up start of each). Prints, for each build, the median time from exec to the mapped
# window and the median CPU time all its threads spent until then, each with
# its quartiles and extremes, and the median resident memory 2 s after the
# window was mapped; then the ratios after / before.
# Usage: bench/compare_start.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [PAIRS, default 30]
#   The same build may be given twice, with environment settings for either
#   side: BENCH_BEFORE_ENV="TAMORO_PLAIN_START=1" bench/compare_start.sh build build
#   BENCH_CPUS and BENCH_SESSION_BUS as for peer_start.sh.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
pairs=${3:-30}
. "$repo/bench/prepare_start.sh" "$after" "$before"
start_session_bus "$XDG_RUNTIME_DIR"
if [ -n "$bus_address" ]; then export DBUS_SESSION_BUS_ADDRESS=$bus_address; else unset DBUS_SESSION_BUS_ADDRESS; fi
export BENCH_BEFORE_ENV=${BENCH_BEFORE_ENV:-} BENCH_AFTER_ENV=${BENCH_AFTER_ENV:-}

run_pinned "$repo/bench/with_xvfb.sh" sh -c '
  bench=$1 start=$2 pairs=$3 before=$4 after=$5
  env $BENCH_BEFORE_ENV "$bench" 1 "$start" "$before" >/dev/null
  env $BENCH_AFTER_ENV "$bench" 1 "$start" "$after" >/dev/null
  for i in $(seq "$pairs"); do
    env $BENCH_BEFORE_ENV "$bench" 1 "$start" "$before" | sed -n "s/^run  1:/before:/p"
    env $BENCH_AFTER_ENV "$bench" 1 "$start" "$after" | sed -n "s/^run  1:/after:/p"
  done
' sh "$after/bench/start_bench" "$start" "$pairs" \
  "$before/install/bin/tamoro" "$after/install/bin/tamoro" |
  awk -v labels="after before" -f "$repo/bench/run_summary.awk"
