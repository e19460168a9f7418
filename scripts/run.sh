#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and installs Tamoro into build-run/install, then starts it
# the way a user does: as the installed `tamoro` command, in the directory
# this script was started from (see README.md for how the start directory is
# chosen). The default target is built, which without tests is the program
# and everything the install step installs (the word list, the manual
# pages); a compiler's new warning does not stop the build (scripts/test.sh
# makes warnings errors).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build-run
bash "$repo/scripts/setup.sh"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
cmake --install "$build" --prefix "$build/install" >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Built and installed in build-run/install; start build-run/install/bin/tamoro from a desktop session." >&2
  exit 1
fi
exec "$build/install/bin/tamoro"
