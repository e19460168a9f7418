#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The kill races at full length, ROUNDS kills each (1000 unless given):
#   1. the race of the settings tests: a process that starts, registers,
#      changes and deletes users, practises and closes, over and over, is
#      killed at random moments; after every kill the files must be whole,
#      every registered user must have a record file and no record file may
#      hold another user's figures; the history (seeded with 3000
#      challenges) must pass SQLite's integrity check, keep every challenge
#      reported stored, and hold none of a name not registered or from before
#      the name's history was last cleared (the test command runs it with
#      100 kills);
#   2. the program itself, on the offscreen platform: once its window is up it
#      gets SIGTERM, and SIGKILL a random moment later, often inside the close
#      the SIGTERM runs; the profile and the record file must each be wholly
#      the old file or wholly the one the close writes.
#   bash scripts/kill_race.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target settings_tests tamoro
TAMORO_KILL_RACE_ROUNDS=$rounds build/settings/settings_tests --gtest_filter='KillRace.*'

program=$PWD/build/ui/tamoro
work=$(mktemp -d)
pid=
end() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf -- "$work"
}
trap end EXIT
mkdir -m 700 "$work/run"
mkdir "$work/start"
cp resources/data/Vexla "$work/start/"
# The old files, and what the close writes over them: the profile with CR LF
# line ends, the record file filled up to 2040 bytes.
profile_lines=(endsave=check 'kakutyousi=*.*' lastuser=taro "lastfile=$work/start/Vexla"
  lastcount=40 lastrandom=check setlastcount=20 setlastrandom=check course=vexla
  usercount=3 user1=taro user2=hana user3= user4= user5= user6= user7= user8= user9= user10=)
printf '%s\n' "${profile_lines[@]}" >"$work/old.ini"
printf '%s\r\n' "${profile_lines[@]}" >"$work/new.ini"
printf '\001\000\000\000\002\000\000\000\003\000\000\000' >"$work/old.znp"
{ cat "$work/old.znp"; head -c 2028 /dev/zero; } >"$work/new.znp"

# Which of the two a file is: old, new, or broken.
state() {
  if cmp -s "$1" "$2"; then echo old; elif cmp -s "$1" "$3"; then echo new; else echo broken; fi
}

declare -A seen=()
for ((round = 1; round <= rounds; round++)); do
  cp "$work/old.ini" "$work/start/ZANPEL.INI"
  cp "$work/old.znp" "$work/start/taro.ZNP"
  rm -f "$work/start/tmp.\$\$\$" "$work/start/taro.ZNP.new"
  (cd "$work/start" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" HOME="$work" \
    exec "$program" 2>/dev/null) &
  pid=$!
  # The window is up once the copy listens for second starts.
  for _ in $(seq 2000); do
    [ -S "$work/run/tamoro.socket" ] && break
    sleep 0.005
  done
  sleep "$(printf '0.%03d' $((RANDOM % 30)))"
  kill -TERM "$pid" 2>/dev/null || true
  sleep "$(printf '0.%04d' $((RANDOM % 100)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  outcome="profile $(state "$work/start/ZANPEL.INI" "$work/old.ini" "$work/new.ini"),"
  outcome+=" record $(state "$work/start/taro.ZNP" "$work/old.znp" "$work/new.znp")"
  seen[$outcome]=$((${seen[$outcome]:-0} + 1))
  if [[ $outcome == *broken* ]]; then
    echo "FAIL: after kill $round: $outcome" >&2
    exit 1
  fi
done
echo "program: $rounds kills after SIGTERM:"
for outcome in "${!seen[@]}"; do echo "  ${seen[$outcome]} x $outcome"; done | sort -rn
