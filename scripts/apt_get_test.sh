#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# apt_get (scripts/apt_get.sh) on a private apt state (APT_CONFIG: its own
# lists, cache and an empty source list, so nothing is fetched and the
# system's files and locks are never touched):
#   - while another process holds the lists lock, it waits, says so, and
#     succeeds once the lock is given up;
#   - a failure that is not a lock (a malformed source list) ends it at once
#     with apt-get's status, without waiting.
# The lock holder is a process of this test, ended by its pid.
set -euo pipefail
# shellcheck source=scripts/apt_get.sh
source "$(dirname "$0")/apt_get.sh"

work=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null || true; rm -rf -- "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
mkdir -p -- "$work/lists/partial" "$work/cache/archives/partial" "$work/parts"
: >"$work/sources.list"
cat >"$work/apt.conf" <<CONF
Dir::State::Lists "$work/lists";
Dir::Cache "$work/cache";
Dir::Etc::sourcelist "$work/sources.list";
Dir::Etc::sourceparts "$work/parts";
CONF
export APT_CONFIG=$work/apt.conf
# The private state is this user's: no root needed, whoever runs the test.
sudo() { "$@"; }

# apt locks with fcntl(2); the holder takes the same kind of lock, says so
# and keeps it until it is ended.
perl -e 'use Fcntl; open(my $f, ">>", $ARGV[0]) or die;
  my $lock = pack("ssx4qqix4", F_WRLCK, 0, 0, 0, 0); fcntl($f, F_SETLKW, $lock) or die;
  print "locked\n"; STDOUT->flush; sleep 600' "$work/lists/lock" >"$work/holder" &
holder=$!
for _ in $(seq 600); do grep -q locked "$work/holder" && break; sleep 0.05; done
grep -q locked "$work/holder" || fail "the lock holder did not take the lock"

apt_get update -qq 2>"$work/update.log" &
update=$!
for _ in $(seq 600); do grep -q "Waiting for the package system's lock" "$work/update.log" && break; sleep 0.05; done
grep -q "Waiting for the package system's lock" "$work/update.log" ||
  fail "apt_get did not wait for the lock: $(cat "$work/update.log")"
kill "$holder"
wait "$holder" 2>/dev/null || true
holder=
status=0
wait "$update" || status=$?
[ "$status" -eq 0 ] || fail "apt_get ended with $status once the lock was free: $(cat "$work/update.log")"
echo "waited for the lock, then succeeded"

echo "not a source line" >"$work/sources.list"
status=0
apt_get update -qq 2>"$work/malformed.log" || status=$?
[ "$status" -ne 0 ] || fail "a malformed source list did not fail"
if grep -q "Waiting" "$work/malformed.log"; then fail "apt_get waited on a failure that is no lock"; fi
echo "a failure that is no lock ends at once (status $status)"
echo PASS
