# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# apt_get ARGUMENTS...: apt-get as root (through sudo when not root) that
# waits while another apt-get, dpkg or an unattended upgrade holds the
# package system's locks, instead of failing at once; it gives up after
# APT_LOCK_WAIT seconds (600 by default). Any other failure ends it at once
# with apt-get's status. Sourced by scripts/setup.sh.
apt_get() {
  local sudo=() log status waited=0 limit=${APT_LOCK_WAIT:-600}
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  log=$(mktemp)
  while :; do
    status=0
    "${sudo[@]}" apt-get "$@" 2>"$log" || status=$?
    if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$log" || [ "$waited" -ge "$limit" ]; then
      cat "$log" >&2
      rm -f -- "$log"
      return "$status"
    fi
    [ "$waited" -gt 0 ] || echo "Waiting for the package system's lock: $(grep -m 1 "Could not get lock" "$log")" >&2
    sleep 2
    waited=$((waited + 2))
  done
}
