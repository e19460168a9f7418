#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Each manual page declares its encoding on its first line (man-db reads a
# page under man/ja/ as EUC-JP otherwise, and drops its Japanese text), and
# renders as man(1) shows it on an 80-column UTF-8 terminal without a
# warning of man or groff and without a line wider than the terminal. The
# English page renders without a warning in every output encoding man
# chooses from the locale (UTF-8, Latin-1 and ASCII, as under a C locale),
# with no character lost to a blank.
# Usage: manual_test.sh ENGLISH_PAGE JAPANESE_PAGE
set -eu
rendered=$(mktemp)
trap 'rm -f -- "$rendered"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
# Usage: renders PAGE ENCODING
renders() {
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E "$2" -l "$1" 2>&1 >/dev/null) ||
    fail "$1 ($2): man failed"
  [ -z "$warnings" ] || fail "$1 ($2): $warnings"
  lines=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E "$2" -l "$1" 2>/dev/null | wc -l)
  [ "$lines" -gt 50 ] || fail "$1 ($2) renders as $lines lines"
}
# Usage: fits PAGE. groff breaks no Japanese line by itself: each line of
# the page must fit the terminal as written.
fits() {
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$1" 2>/dev/null >"$rendered"
  while IFS= read -r line; do
    width=$(printf '%s\n' "$line" | LC_ALL=C.UTF-8 wc -L)
    [ "$width" -le 80 ] || fail "$1: a line of $width columns: $line"
  done <"$rendered"
}
for page; do
  head -n 1 "$page" | grep -qF -- "-*- coding: UTF-8 -*-" || fail "$page: no coding line first"
  renders "$page" UTF-8
  fits "$page"
done
english=$1
for encoding in latin1 ascii; do
  renders "$english" "$encoding"
  # The romanised menu names stand where the Japanese ones cannot.
  LC_ALL=C MANWIDTH=80 man -E "$encoding" -l "$english" 2>/dev/null | tr -s ' \n' ' ' |
    grep -qF "menu Fairu (File) -> Renshu fairu hiraku (Open practice file)" ||
    fail "$english ($encoding): no romanised menu names"
done
LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$english" 2>/dev/null | tr -s ' \n' ' ' |
  grep -qF "menu ファイル (Fairu, File) → 練習ファイル開く" ||
  fail "$english (UTF-8): no Japanese menu names"
exit $status
