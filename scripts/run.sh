#!/usr/bin/env bash
# Sets up, builds and installs Tamoro into build/install, then starts it the
# way a user does: through the `tamoro` launcher, in the directory this script
# was started from (see README.md for how the start directory is chosen).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/setup.sh"
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMORO_WERROR=ON >/dev/null
cmake --build "$repo/build" -j "$(nproc)"
cmake --install "$repo/build" --prefix "$repo/build/install" >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Built and installed in build/install; start build/install/bin/tamoro from a desktop session." >&2
  exit 1
fi
exec "$repo/build/install/bin/tamoro"
