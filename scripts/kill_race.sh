#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The kill race of the settings tests at full length: a process that starts,
# registers, changes and deletes users, practises and closes, over and over,
# is killed ROUNDS times (1000 unless given) at random moments, and after
# every kill the files must be whole, every registered user must have a
# record file and no record file may hold another user's figures. The test
# command runs the same race with 100 kills.
#   bash scripts/kill_race.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target settings_tests
TAMORO_KILL_RACE_ROUNDS=$rounds build/settings/settings_tests --gtest_filter='KillRace.*'
