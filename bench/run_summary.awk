# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Summary of single start-up runs of several programs, from lines of the form
#   LABEL: mapped after MS ms, VmRSS at 2 s MIB MiB ...
# (start_bench's run line with its "run  1" replaced by the label): for each
# label in the order given by the variable `labels` (space-separated), the
# median time from exec to the mapped window with its quartiles and
# extremes, and the median resident memory; with two labels, the ratios of
# the first one's medians to the second one's.
# Usage: awk -v labels="A B" -f run_summary.awk
{
  label = $1; sub(":", "", label); n[label]++
  t[label, n[label]] = $4; r[label, n[label]] = $10
}
function sorted(a, label, k,   i, j, v, x) {
  for (i = 1; i <= k; i++) v[i] = a[label, i]
  for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) {
    x = v[j]; v[j] = v[j - 1]; v[j - 1] = x }
  for (i = 1; i <= k; i++) s[i] = v[i]
}
function median(k) { return k % 2 ? s[(k + 1) / 2] : (s[k / 2] + s[k / 2 + 1]) / 2 }
END {
  count = split(labels, order, " ")
  for (o = 1; o <= count; o++) {
    label = order[o]; k = n[label]
    if (k == 0) { printf "%-7s no runs\n", label; continue }
    sorted(t, label, k)
    time[o] = median(k)
    printf "%-7s %d runs: mapped after %.2f ms median (quartiles %.2f-%.2f, min %.2f, max %.2f)", \
      label, k, time[o], s[int((k + 3) / 4)], s[int((3 * k + 3) / 4)], s[1], s[k]
    sorted(r, label, k)
    memory[o] = median(k)
    printf ", VmRSS %.1f MiB\n", memory[o]
  }
  if (count == 2 && time[2] > 0 && memory[2] > 0)
    printf "ratio %s/%s: start-up %.2f, memory %.2f\n", order[1], order[2], \
      time[1] / time[2], memory[1] / memory[2]
}
