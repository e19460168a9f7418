#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with DISPLAY set to a private Xvfb server, started for it
# and ended (by its own pid) when the command ends.
# Usage: bench/with_xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
end_server() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf -- "$work"
}
trap end_server EXIT

# shellcheck source=scripts/x_server.sh
source "$(dirname "$0")/../scripts/x_server.sh"
start_x_server "$work" || { cat "$work/xvfb.log" >&2; exit 1; }
xvfb_pid=$x_server_pid
unset QT_QPA_PLATFORM
"$@"
