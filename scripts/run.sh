#!/usr/bin/env bash
# Sets up, builds and starts Tamoro.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"
echo "The program itself is not built yet." >&2
