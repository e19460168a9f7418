#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bench/progress_open.sh BUILD [ROUNDS] [WHEN]: the progress window on the real
# path (build/bench/progress_open_bench) for histories of 0, 1,000, 100,000
# and 1,000,000 challenges, the counts alternating in each round (5 rounds
# by default) under one private Xvfb, so that a busy machine slows them
# alike; then the median of each figure per count and its ratio to the
# empty history's. WHEN (idle, menu or started; see progress_open_bench.cpp)
# is what comes before the first opening. The histories are made once in
# TAMORO_BENCH_DIR (BUILD/bench/progress-open unless set) and kept there.
set -euo pipefail
build=$(realpath "$1")
rounds=${2:-5}
when=${3:-idle}
bench="$build/bench/progress_open_bench"
dir=${TAMORO_BENCH_DIR:-$build/bench/progress-open}
mkdir -p "$dir"
counts=(0 1000 100000 1000000)
for count in "${counts[@]}"; do
  if [ ! -f "$dir/history-$count.sqlite" ]; then
    start=$(date +%s.%N)
    "$bench" prepare "$count" "$dir/history-$count.sqlite.new"
    mv "$dir/history-$count.sqlite.new" "$dir/history-$count.sqlite"
    echo "made the history of $count challenges in $(echo "$(date +%s.%N) - $start" | bc) s" >&2
  fi
done

runs="$dir/runs.txt"
: >"$runs"
export bench dir rounds runs when
"$(dirname "$0")/with_xvfb.sh" bash -c '
  for ((round = 1; round <= rounds; ++round)); do
    for count in 0 1000 100000 1000000; do
      line=$("$bench" run "$dir/history-$count.sqlite" "$when" 2>/dev/null | tail -1)
      echo "count=$count $line" >>"$runs"
    done
  done'

awk '
  { for (i = 1; i <= NF; ++i) { split($i, kv, "="); value[kv[1]] = kv[2] }
    c = value["count"]; if (!(c in seen)) { seen[c] = 1; order[++n] = c }
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); name = kv[1]
      if (name !~ /_(ms|kib)$/) continue
      if (!(name in named)) { named[name] = 1; names[++m] = name }
      k = ++count[c, name]; sample[c, name, k] = kv[2] } }
  function median(c, name,   k, i, j, t, a) {
    k = count[c, name]; for (j = 1; j <= k; ++j) a[j] = sample[c, name, j] + 0
    for (j = 2; j <= k; ++j) { t = a[j]; for (i = j - 1; i >= 1 && a[i] > t; --i) a[i + 1] = a[i]; a[i + 1] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2 }
  END {
    printf "%-16s", "challenges"; for (j = 1; j <= n; ++j) printf "%12s", order[j]; print ""
    for (i = 1; i <= m; ++i) { name = names[i]; printf "%-16s", name
      for (j = 1; j <= n; ++j) printf "%12.1f", median(order[j], name); print ""
      if (name ~ /_ms$/) { printf "%-16s", "  ratio"
        for (j = 1; j <= n; ++j) { base = median(order[1], name)
          printf "%12s", (base > 0 ? sprintf("%.2f", median(order[j], name) / base) : "-") }
        print "" } } }' "$runs"
