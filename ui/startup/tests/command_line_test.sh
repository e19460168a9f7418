#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the `tamoro` program with each command line below, with no display, a
# new HOME and an empty current directory: --help and --version print their
# text on standard output and exit 0, anything else is refused on standard
# error with exit code 2; none of them creates or changes a file.
#
# Usage: command_line_test.sh PROGRAM VERSION
set -eu
program=$1 version=$2

tmp=$(mktemp -d)
trap 'rm -rf -- "$tmp"' EXIT
mkdir -- "$tmp/home" "$tmp/cwd" "$tmp/runtime"
chmod 700 "$tmp/runtime"

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# check EXIT STREAM FIRST_LINE ARGUMENT...: the program ends with EXIT and
# prints FIRST_LINE first on STREAM (out or err) and nothing on the other.
check() {
  want_rc=$1 stream=$2 first=$3
  shift 3
  rc=0
  (cd "$tmp/cwd" && env -i HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" PATH=/usr/bin:/bin \
    "$program" "$@" >"$tmp/out" 2>"$tmp/err") || rc=$?
  [ "$rc" = "$want_rc" ] || fail "tamoro $*: exit code $rc, not $want_rc"
  other=out
  [ "$stream" = out ] && other=err
  [ "$(head -n 1 "$tmp/$stream")" = "$first" ] || fail "tamoro $*: $stream begins: $(head -n 1 "$tmp/$stream")"
  [ ! -s "$tmp/$other" ] || fail "tamoro $*: printed on std$other: $(cat "$tmp/$other")"
  made=$(find "$tmp/home" "$tmp/cwd" "$tmp/runtime" -mindepth 1)
  [ -z "$made" ] || fail "tamoro $*: made $made"
}

usage='Usage: tamoro [--help | --version]'
check 0 out "$usage" --help
check 0 out "$usage" -h
check 0 out "tamoro $version" --version
check 2 err "tamoro: unknown option '--bogus'" --bogus
check 2 err "tamoro: unknown option '-platform'" -platform offscreen
check 2 err "tamoro: unexpected argument 'file.txt'" file.txt
check 2 err "tamoro: too many arguments" --help extra
check 2 err "tamoro: too many arguments" --version --version
check 2 err "tamoro: unexpected argument ''" ''

# The help's language follows the locale of messages as setlocale picks it
# (LC_ALL, LC_MESSAGES, LANG; the first that is set and not empty): Japanese
# only for a Japanese locale in UTF-8.
# help_under FIRST_LINE VAR=VALUE...
help_under() {
  first=$1
  shift
  line=$(cd "$tmp/cwd" && env -i HOME="$tmp/home" PATH=/usr/bin:/bin "$@" "$program" --help | head -n 1)
  [ "$line" = "$first" ] || fail "tamoro --help under $*: begins: $line"
}
japanese='使い方: tamoro [--help | --version]'
help_under "$japanese" LANG=ja_JP.UTF-8
help_under "$japanese" LANG=ja_JP.utf8
help_under "$japanese" LANG=ja.UTF-8
help_under "$japanese" LANG=ja_JP.UTF-8@cjk
help_under "$japanese" LANG=C LC_MESSAGES=ja_JP.UTF-8
help_under "$japanese" LC_ALL=ja_JP.UTF-8 LC_MESSAGES=C
help_under "$japanese" LC_ALL= LANG=ja_JP.UTF-8
help_under "$usage" LC_ALL=C LANG=ja_JP.UTF-8
help_under "$usage" LC_MESSAGES=C.UTF-8 LANG=ja_JP.UTF-8
help_under "$usage" LANG=ja_JP.eucJP
help_under "$usage" LANG=ja_JP
help_under "$usage" LANG=jam_JM.UTF-8
help_under "$usage" LANG=de_DE.UTF-8
help_under "$usage"

# Both helps name the files the program keeps, in lines that fit a terminal
# of 80 columns.
for lang in C ja_JP.UTF-8; do
  env -i LANG=$lang "$program" --help >"$tmp/help"
  for file in ZANPEL.INI .ZNP history.sqlite kana.txt chara.wav; do
    grep -qF "$file" "$tmp/help" || fail "tamoro --help under LANG=$lang names no $file"
  done
  width=$(LC_ALL=C.UTF-8 wc -L <"$tmp/help")
  [ "$width" -le 80 ] || fail "tamoro --help under LANG=$lang: a line of $width columns"
done

# Help that cannot be written is an error, not a silent success.
rc=0
"$program" --help >/dev/full 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fail "tamoro --help >/dev/full: exit code $rc, not 1"

exit $status
