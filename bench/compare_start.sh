#!/usr/bin/env bash
# Start-up of two builds of the program compared run by run: single runs of
# the one and the other alternate under one private Xvfb, in the prepared
# start directory of start_and_memory.sh, so that a busy machine slows both
# alike. Prints, for each build, the median time from exec to the mapped
# window with its quartiles and extremes, and the median resident memory 2 s
# after start.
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
  "$before/install/libexec/tamoro/tamoro" "$after/install/libexec/tamoro/tamoro" |
  awk '
    { build = $1; sub(":", "", build); n[build]++
      t[build, n[build]] = $4; r[build, n[build]] = $10 }
    function sorted(a, b, k,   i, j, v) {
      for (i = 1; i <= k; i++) v[i] = a[b, i]
      for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) {
        x = v[j]; v[j] = v[j - 1]; v[j - 1] = x }
      for (i = 1; i <= k; i++) s[i] = v[i]
    }
    function median(k) { return k % 2 ? s[(k + 1) / 2] : (s[k / 2] + s[k / 2 + 1]) / 2 }
    END {
      split("before after", order, " ")
      for (o = 1; o <= 2; o++) {
        build = order[o]; k = n[build]
        sorted(t, build, k)
        printf "%-7s %d runs: mapped after %.2f ms median (quartiles %.2f-%.2f, min %.2f, max %.2f)", \
          build, k, median(k), s[int((k + 3) / 4)], s[int((3 * k + 3) / 4)], s[1], s[k]
        sorted(r, build, k)
        printf ", VmRSS %.1f MiB\n", median(k)
      }
    }'
