# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash

# What the scripts and tests that start servers and programs share: the
# pids of the processes they started (append each to `pids`), ended in the
# reverse order by those pids alone (end_all, which empties the list), and
# a poll for a condition (wait_for). Sourced.
pids=()

end_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
}

# Polls `command` every 50 ms for up to 30 seconds.
wait_for() {
  local _
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# Usage: wait_while_running PID COMMAND...
# As wait_for, but false as soon as process PID has ended with `command`
# still false.
wait_while_running() {
  local pid=$1 _
  shift
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
