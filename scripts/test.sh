#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and runs every test of Tamoro:
#   1. the whole project (engine, settings, the Qt program) with warnings as
#      errors, all tests through CTest, the Qt tests on the offscreen platform;
#      every test with a timeout; without tests (BUILD_TESTING=OFF) the
#      project configures without looking up a test library;
#   2. the format of every C++ file against .clang-format, and the licence
#      and copyright of every file (reuse lint: an SPDX header or an entry
#      in .reuse/dep5);
#   3. the Qt-free libraries again under AddressSanitizer and
#      UndefinedBehaviorSanitizer, failing on any report;
#   4. that none of it wrote into the source tree (outside the build
#      folders): what git sees there, ignored files too, is as before.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The files outside the build folders, ignored ones too, and the content
# of the changed ones.
source_tree() {
  git status --porcelain --ignored --untracked-files=all -- . ':(exclude)build*'
  git diff HEAD | sha256sum
}
before=$(source_tree)

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMORO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
cmake -DBUILD_DIR=build -P scripts/check_test_timeouts.cmake
# As scripts/run.sh and a package built with nocheck configure it.
rm -f build-notest/CMakeCache.txt
cmake -S . -B build-notest -DBUILD_TESTING=OFF >/dev/null
if grep -E '^(GTest_DIR|benchmark_DIR|Qt6Test_DIR):' build-notest/CMakeCache.txt; then
  echo "FAIL: with BUILD_TESTING=OFF a test library is still looked up" >&2
  exit 1
fi

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
reuse lint --quiet || { reuse lint; exit 1; }

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S . -B build-sanitize -G Ninja -DTAMORO_WERROR=ON -DTAMORO_SANITIZE=ON \
  -DTAMORO_BUILD_UI=OFF -DTAMORO_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

after=$(source_tree)
if [ "$after" != "$before" ]; then
  echo "FAIL: the tests changed the source tree:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  exit 1
fi
