#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets as libFuzzer programs (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz, and runs one of them.
# Usage: scripts/fuzz.sh                      build only
#        scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# New inputs go to build-fuzz/corpus/TARGET (started from the seeds in
# fuzz/corpus/TARGET), findings to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAMORO_FUZZ=ON -DTAMORO_BUILD_UI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz
[ $# -eq 0 ] && exit 0
target=$1 seconds=$2
shift 2
mkdir -p "build-fuzz/corpus/$target" build-fuzz/findings
exec "build-fuzz/fuzz/$target" -max_total_time="$seconds" -artifact_prefix=build-fuzz/findings/ \
  "$@" "build-fuzz/corpus/$target" "fuzz/corpus/$target"
