#!/bin/sh
# Renders each manual page as man(1) shows it on an 80-column UTF-8
# terminal and fails on any warning of man or groff, or an empty page.
# Usage: manual_test.sh PAGE...
set -eu
status=0
for page; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
    { echo "FAIL: $page: man failed" >&2; status=1; }
  [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; status=1; }
  lines=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | wc -l)
  [ "$lines" -gt 50 ] || { echo "FAIL: $page renders as $lines lines" >&2; status=1; }
done
exit $status
