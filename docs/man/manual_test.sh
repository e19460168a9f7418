#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Each manual page declares its encoding on its first line (man-db reads a
# page under man/ja/ as EUC-JP otherwise, and drops its Japanese text), and
# renders as man(1) shows it on an 80-column UTF-8 terminal without a
# warning of man or groff.
# Usage: manual_test.sh PAGE...
set -eu
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
for page; do
  head -n 1 "$page" | grep -qF -- "-*- coding: UTF-8 -*-" || fail "$page: no coding line first"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
    fail "$page: man failed"
  [ -z "$warnings" ] || fail "$page: $warnings"
  lines=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | wc -l)
  [ "$lines" -gt 50 ] || fail "$page renders as $lines lines"
done
exit $status
