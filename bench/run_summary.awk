# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Summary of single start-up runs of several programs, from lines of the form
#   LABEL: mapped after MS ms, VmRSS at 2 s MIB MiB ..., CPU to map MS ms ...
# (start_bench's run line with its "run  1" replaced by the label): for each
# label in the order given by the variable `labels` (space-separated), the
# median time from exec to the mapped window and the median CPU time spent
# until then, each with its quartiles and extremes, and the median resident
# memory; then the ratios of the first label's medians to each other label's.
# Usage: awk -v labels="A B" -f run_summary.awk
# The number that follows `phrase` on the current line.
function after(phrase,   rest) {
  if (!match($0, phrase " +[0-9.]+")) return ""
  rest = substr($0, RSTART + length(phrase), RLENGTH - length(phrase))
  gsub(/ /, "", rest)
  return rest
}
{
  label = $1; sub(":", "", label); k = ++n[label]
  t[label, k] = after("mapped after"); c[label, k] = after("CPU to map")
  r[label, k] = after("VmRSS at 2 s")
}
function sorted(a, label, k,   i, j, v, x) {
  for (i = 1; i <= k; i++) v[i] = a[label, i]
  for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) {
    x = v[j]; v[j] = v[j - 1]; v[j - 1] = x }
  for (i = 1; i <= k; i++) s[i] = v[i]
}
function median(k) { return k % 2 ? s[(k + 1) / 2] : (s[k / 2] + s[k / 2 + 1]) / 2 }
# The median of a[label, 1..k] with its quartiles and extremes; the median
# goes to `middle`.
function spread(a, label, k) {
  sorted(a, label, k)
  middle = median(k)
  return sprintf("%.2f ms median (quartiles %.2f-%.2f, min %.2f, max %.2f)", middle,
                 s[int((k + 3) / 4)], s[int((3 * k + 3) / 4)], s[1], s[k])
}
END {
  count = split(labels, order, " ")
  for (o = 1; o <= count; o++) {
    label = order[o]; k = n[label]
    if (k == 0) { printf "%-7s no runs\n", label; continue }
    printf "%-7s %d runs: mapped after %s\n", label, k, spread(t, label, k)
    time[o] = middle
    printf "%-7s CPU to map %s", "", spread(c, label, k)
    cpu[o] = middle
    sorted(r, label, k)
    memory[o] = median(k)
    printf ", VmRSS %.1f MiB\n", memory[o]
  }
  for (o = 2; o <= count; o++)
    if (time[o] > 0 && cpu[o] > 0 && memory[o] > 0)
      printf "ratio %s/%s: start-up %.2f, CPU %.2f, memory %.2f\n", order[1], order[o], \
        time[1] / time[o], cpu[1] / cpu[o], memory[1] / memory[o]
}
