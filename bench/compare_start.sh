#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of two builds compared run by run, each as its installed `tamoro`
# command (whatever runs there before the window): single runs of the one
# and the other alternate under one private Xvfb, in the prepared
# start directory of start_and_memory.sh, so that a busy machine slows both
# alike. Prints, for each build, the median time from exec to the mapped
# window with its quartiles and extremes, and the median resident memory 2 s
# after the window was mapped; then the ratios after / before.
# Usage: bench/compare_start.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [PAIRS, default 30]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
pairs=${3:-30}
. "$repo/bench/prepare_start.sh" "$after" "$before"

"$repo/bench/with_xvfb.sh" sh -c '
  bench=$1 start=$2 pairs=$3 before=$4 after=$5
  for i in $(seq "$pairs"); do
    "$bench" 1 "$start" "$before" | sed -n "s/^run  1:/before:/p"
    "$bench" 1 "$start" "$after" | sed -n "s/^run  1:/after:/p"
  done
' sh "$after/bench/start_bench" "$start" "$pairs" \
  "$before/install/bin/tamoro" "$after/install/bin/tamoro" |
  awk -v labels="after before" -f "$repo/bench/run_summary.awk"
