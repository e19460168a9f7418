#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a built tamoro .deb on a clean Debian 12 and takes it out again,
# as root on this machine:
#   1. DIR/pristine is a minimal Debian 12 made by debootstrap (once; kept
#      for later runs), copied afresh to DIR/root for each run;
#   2. `apt-get install ./tamoro_<version>_<arch>.deb` there, without the
#      recommended packages, so that its own dependencies must suffice;
#   3. the libraries the end sound loads, the font asked for by name and
#      Qt's Japanese texts are there;
#   4. a new user runs `tamoro --version`, then `tamoro` from /tmp on a
#      private Xvfb of this machine, which must map the window and prepare
#      the user's data directory; SIGTERM must end it with exit code 0;
#   5. `apt-get purge tamoro` must leave none of the package's files and
#      nothing named after it outside /home, where the user's data stays;
#      `apt-get autoremove --purge` then takes the dependencies, and what
#      still differs from before the install outside /home is listed.
# Usage: scripts/clean_install.sh DEB DIR
set -euo pipefail
deb=$(realpath -- "$1")
dir=$(realpath -m -- "$2")
root=$dir/root
mkdir -p -- "$dir"

# shellcheck source=scripts/pristine_root.sh
source "$(dirname "${BASH_SOURCE[0]}")/pristine_root.sh"
make_pristine_root "$dir"

work=$(mktemp -d)
xvfb_pid=
app_pid=
end() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill -KILL "$app_pid"; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  mountpoint -q "$root/proc" && umount "$root/proc"
  rm -rf -- "$work"
}
trap end EXIT

if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
rm -rf -- "$root"
cp -a -- "$dir/pristine" "$root"
mount -t proc proc "$root/proc"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

# Every file and link outside the places apt, the logs and users change.
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./home \
    -o -path ./var/lib/apt -o -path ./var/cache -o -path ./var/log -o -path ./var/lib/dpkg \
    -o -path ./run -o -path ./root \) -prune -o -print | sort)
}

echo "== apt-get update and a new user in the clean system"
in_root apt-get update -qq
in_root useradd --create-home --uid 4242 learner
snapshot >"$work/before"

echo "== apt-get install ./$(basename -- "$deb")"
cp -- "$deb" "$root/tmp/"
in_root apt-get install -y -q --no-install-recommends "./tmp/$(basename -- "$deb")" >"$dir/install.log" 2>&1 ||
  { tail -n 20 "$dir/install.log" >&2; exit 1; }
grep -E '^(The following NEW|[0-9]+ upgraded)' "$dir/install.log"
in_root dpkg -L tamoro >"$dir/tamoro.list"

echo "== what the program finds by name, beyond its linked libraries"
in_root sh -c 'ldconfig -p | grep -q "libsndfile.so.1 " && ldconfig -p | grep -q "libasound.so.2 " &&
  ldconfig -p | grep -q "libsqlite3.so.0 "' ||
  { echo "FAIL: libsndfile.so.1, libasound.so.2 or libsqlite3.so.0 missing" >&2; exit 1; }
in_root fc-list | grep -q IPAGothic || { echo "FAIL: no IPAGothic font" >&2; exit 1; }
in_root test -s /usr/share/qt6/translations/qtbase_ja.qm || { echo "FAIL: no qtbase_ja.qm" >&2; exit 1; }
echo "libsndfile.so.1, libasound.so.2, libsqlite3.so.0, the IPAGothic font and qtbase_ja.qm are there"

as_learner() {
  chroot --userspec=4242:4242 "$root" env -i HOME=/home/learner PATH=/usr/bin:/bin \
    XDG_RUNTIME_DIR=/tmp/learner-runtime LANG=C.UTF-8 "$@"
}
echo "== tamoro --version as the new user"
as_learner tamoro --version | head -n 1

echo "== tamoro from /tmp on a private Xvfb"
mkdir -m 700 "$root/tmp/learner-runtime"
chown 4242:4242 "$root/tmp/learner-runtime"
# shellcheck source=scripts/x_server.sh
source "$(dirname "$0")/x_server.sh"
start_x_server "$work" || { cat "$work/xvfb.log" >&2; echo "FAIL: no X server" >&2; exit 1; }
xvfb_pid=$x_server_pid
display=$DISPLAY
# The chroot reaches the server through its abstract socket.
chroot --userspec=4242:4242 "$root" env -i HOME=/home/learner PATH=/usr/bin:/bin \
  XDG_RUNTIME_DIR=/tmp/learner-runtime LANG=C.UTF-8 DISPLAY="$display" \
  sh -c 'cd /tmp && exec tamoro' >"$dir/tamoro.log" 2>&1 &
app_pid=$!
mapped=no
for _ in $(seq 300); do
  if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '("tamoro"'; then
    mapped=yes
    break
  fi
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
[ "$mapped" = yes ] || { cat "$dir/tamoro.log" >&2; echo "FAIL: no tamoro window" >&2; exit 1; }
DISPLAY=$display xwininfo -root -tree | grep '("tamoro"' | head -n 3
echo "started in $(readlink "/proc/$app_pid/cwd" | sed "s|^$root||")"
kill -TERM "$app_pid"
rc=0
wait "$app_pid" || rc=$?
app_pid=
[ "$rc" = 0 ] || { echo "FAIL: tamoro ended with $rc" >&2; exit 1; }
echo "ended with 0; the user's data directory:"
ls "$root/home/learner/.local/share/tamoro"

echo "== apt-get purge tamoro"
in_root apt-get purge -y -q tamoro >"$dir/remove.log" 2>&1
grep -E '^[0-9]+ upgraded' "$dir/remove.log"
left=0
while IFS= read -r f; do
  if [ -e "$root$f" ] && [ ! -d "$root$f" ]; then echo "FAIL: left $f" >&2; left=1; fi
done <"$dir/tamoro.list"
# (/tmp holds only the copied .deb and the lock in the user's runtime directory.)
if (cd "$root" && find . -xdev \( -path ./proc -o -path ./home -o -path ./tmp \) -prune -o \
  \( -iname 'tamoro*' -o -iname '*.tamoro.*' \) -print) |
  grep .; then
  echo "FAIL: files named after tamoro left outside /home" >&2
  left=1
fi
[ "$left" = 0 ] || exit 1
echo "none of its files left; the user's data in the home directory:"
(cd "$root/home/learner" && find . -mindepth 1 | sort)

echo "== apt-get autoremove --purge (the dependencies)"
in_root apt-get autoremove --purge -y -q >>"$dir/remove.log" 2>&1
grep -E '^[0-9]+ upgraded' "$dir/remove.log" | tail -n 1
snapshot >"$work/after"
echo "files outside /home that differ from before the install (left by the dependencies):"
diff "$work/before" "$work/after" | sed -n 's/^[<>] /  /p' || true
echo "clean install, start and removal: passed"
