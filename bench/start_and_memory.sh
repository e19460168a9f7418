#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time (exec to the first mapped main window, median of 10 runs) and
# resident memory 2 s after the window was mapped, of the installed `tamoro`
# program, under a private Xvfb, in a prepared start directory with a user
# and the Vexla course; a bare X client (xmessage) is measured the same way for reference.
# Usage: bench/start_and_memory.sh [BUILD_DIR, default build]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
. "$repo/bench/prepare_start.sh" "$build"

bench=$build/bench/start_bench
"$repo/bench/with_xvfb.sh" sh -c '
  echo "tamoro command:"; "$1" 10 "$2" "$3"
  echo "bare X client (xmessage):"; "$1" 10 "$2" env LC_ALL=C xmessage -timeout 10 Tamoro
' sh "$bench" "$start" "$build/install/bin/tamoro"
