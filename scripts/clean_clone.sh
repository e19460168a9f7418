#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A newcomer's two commands on a clean Debian 12, as root on this machine:
#   1. DIR/pristine is a minimal Debian 12 made by debootstrap (once; kept
#      for later runs, shared with scripts/clean_install.sh), copied afresh
#      to DIR/clone-root, with /proc, /sys and /dev of this machine;
#   2. git is installed there, as the newcomer has it, and the committed
#      tree of this checkout is cloned into /root/tamoro;
#   3. there, with nothing of the project installed yet: `bash
#      scripts/test.sh` with PYTHONDONTWRITEBYTECODE unset, which must pass
#      with no test skipped and leave the clone's tracked tree unchanged and
#      nothing untracked that .gitignore does not cover;
#   4. `bash scripts/run_check.sh`: scripts/run.sh on a private Xvfb until
#      the installed program's window maps.
# The time of each step is printed; the logs stay in DIR.
# Usage: scripts/clean_clone.sh DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m -- "${1:?usage: $0 DIR}")
root=$dir/clone-root
mkdir -p -- "$dir"

# shellcheck source=scripts/pristine_root.sh
source "$(dirname "${BASH_SOURCE[0]}")/pristine_root.sh"
make_pristine_root "$dir"

# The root itself is a mount (bound onto itself), so that the tests that
# make mounts of their own can make its mounts private there.
mounts=(. proc sys dev dev/pts dev/shm)
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    if mountpoint -q "$root/${mounts[i]}"; then umount "$root/${mounts[i]}"; fi
  done
}
trap unmount_all EXIT
unmount_all
rm -rf -- "$root"
cp -a -- "$dir/pristine" "$root"
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount -t devpts devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
cp -- /etc/resolv.conf "$root/etc/resolv.conf"
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 CI=true \
    DEBIAN_FRONTEND=noninteractive "$@" </dev/null
}
# timed NAME COMMAND...: runs the command in the root, its output to
# DIR/NAME.log, and says how long it took.
timed() {
  local name=$1 start status=0
  shift
  start=$(date +%s)
  in_root "$@" >"$dir/$name.log" 2>&1 || status=$?
  echo "$name: $(($(date +%s) - start)) s, exit status $status"
  [ "$status" = 0 ] || { tail -n 30 "$dir/$name.log" >&2; exit 1; }
}

echo "== git in the clean system, and a clone of $(git -C "$repo" rev-parse --short HEAD)"
timed git-install sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends git ca-certificates'
git clone -q --no-local -- "$repo" "$root/root/tamoro"

echo "== bash scripts/test.sh (PYTHONDONTWRITEBYTECODE unset)"
timed test sh -c 'cd /root/tamoro && bash scripts/test.sh'
grep -E 'tests passed|tests failed' "$dir/test.log"
skipped=$(grep -hE '^\[  SKIPPED \]|^SKIP  |^SKIP:|\*\*\*Skipped|Not Run' "$dir/test.log" \
  "$root/root/tamoro/build/Testing/Temporary/LastTest.log" \
  "$root/root/tamoro/build-sanitize/Testing/Temporary/LastTest.log" | sort -u || true)
[ -z "$skipped" ] || { echo "FAIL: skipped tests:" >&2; echo "$skipped" >&2; exit 1; }
echo "no test skipped"
left=$(in_root sh -c 'cd /root/tamoro && git status --porcelain')
[ -z "$left" ] || { echo "FAIL: the tests left in the tree:" >&2; echo "$left" >&2; exit 1; }
echo "the clone's tree is as committed"

echo "== bash scripts/run.sh until the window maps (scripts/run_check.sh)"
timed run sh -c 'cd /root/tamoro && bash scripts/run_check.sh'
cat "$dir/run.log"
echo "clean clone: both commands passed"
