#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix, moves the installed tree
# elsewhere and starts the installed `tamoro` command there through a link,
# as a new user would, on the offscreen platform: the program must find the
# installed data files from its own place, prepare the data directory and end
# with exit code 0 when asked to close (SIGTERM).
#
# Usage: install_test.sh CMAKE BUILD_DIR BINDIR DATA_DIR
# (the last two relative to the install prefix)
set -eu
cmake=$1 build=$2 bindir=$3 datadir=$4

tmp=$(mktemp -d)
pid=
end() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
  rm -rf -- "$tmp"
}
trap end EXIT
"$cmake" --install "$build" --prefix "$tmp/pre fix" >/dev/null
prefix="$tmp/moved prefix"
mv -- "$tmp/pre fix" "$prefix"

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
[ -x "$prefix/$bindir/tamoro" ] && [ ! -L "$prefix/$bindir/tamoro" ] ||
  fail "$bindir/tamoro is not installed as a program"
for dir in lib libexec; do
  [ ! -e "$prefix/$dir" ] || fail "something is installed in $dir/"
done
for f in share/applications/io.github.tamoro.tamoro.desktop \
  share/metainfo/io.github.tamoro.tamoro.metainfo.xml share/man/man1/tamoro.1 \
  share/man/ja/man1/tamoro.1 share/icons/hicolor/scalable/apps/tamoro.svg \
  "$datadir/ZANPEL.INI" "$datadir/Vexla" "$datadir/Lidra" "$datadir/Qorin" "$datadir/kana.txt" \
  "$datadir/chara.wav" "$datadir/lesson-words"; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
mkdir -- "$tmp/links"
ln -s -- "$prefix/$bindir/tamoro" "$tmp/links/tamoro"

home="$tmp/new user"
mkdir -p -- "$home" "$tmp/runtime" "$tmp/elsewhere"
chmod 700 "$tmp/runtime"
cd "$tmp/elsewhere"

# The installed command answers --version, without a display, and makes
# nothing.
version=$(env -i HOME="$home" XDG_RUNTIME_DIR="$tmp/runtime" PATH=/usr/bin:/bin \
  "$tmp/links/tamoro" --version) || fail "tamoro --version failed"
case $version in "tamoro "[0-9]*) ;; *) fail "tamoro --version printed: $version" ;; esac
[ -z "$(find "$home" "$tmp/runtime" "$tmp/elsewhere" -mindepth 1)" ] || fail "tamoro --version made files"

env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen \
  "$tmp/links/tamoro" >"$tmp/output" 2>&1 &
pid=$!

# Ready once the program catches SIGTERM (bit 15 of SigCgt): before that a
# SIGTERM would only kill it.
ready=no
for _ in $(seq 400); do
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  if [ -n "$caught" ] && [ $((0x$caught & 0x4000)) -ne 0 ]; then
    ready=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
[ "$ready" = yes ] || fail "the installed program did not start"
kill -TERM "$pid" 2>/dev/null || true
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" = 0 ] || fail "the installed program ended with $rc"
start=$home/.local/share/tamoro
for f in Vexla Lidra Qorin kana.txt chara.wav; do
  cmp -s -- "$prefix/$datadir/$f" "$start/$f" || fail "$f not given to the data directory"
done
grep -q "^lastfile=$start/Vexla$(printf '\r')\$" "$start/ZANPEL.INI" ||
  fail "the new profile does not name the Vexla course"
[ "$status" = 0 ] || cat -- "$tmp/output" >&2
exit $status
