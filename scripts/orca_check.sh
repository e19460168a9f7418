#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Orca screen reader says while a challenge is typed: a private
# Xvfb with openbox, a session bus of its own (the accessibility bus starts
# on it), speech-dispatcher with its dummy output module on ALSA's null
# device (no sound), Orca with its debug log, and the program on the JIS
# kana layout. The keys typed are the start, a first line of 20 cells with a
# miss, the first key of the second line, and Orca's where-am-I command
# (KP_Enter) after the start and after the miss; after each the script
# prints what Orca's log says it spoke. It checks nothing: it shows what a
# learner hears with the Orca and Qt at hand. About 40 seconds.
# Usage: scripts/orca_check.sh TAMORO [LOG_DIR]
# Exits 77 where Orca or speech-dispatcher is not installed; with LOG_DIR,
# the logs of Orca, speech-dispatcher and the program are kept there.
set -euo pipefail
program=$(realpath "$1")
output=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/x_server.sh
source "$here/x_server.sh"
# shellcheck source=scripts/own_processes.sh
source "$here/own_processes.sh"
# shellcheck source=scripts/accessibility_bus.sh
source "$here/accessibility_bus.sh"

for tool in orca speech-dispatcher; do
  command -v "$tool" >/dev/null ||
    { echo "SKIP: $tool is not installed (apt-get install orca speech-dispatcher)"; exit 77; }
done

work=$(mktemp -d)
end_and_keep_logs() {
  end_all
  if [ -n "$output" ]; then mkdir -p -- "$output" && cp -- "$work"/*.log "$output"/; fi
  rm -rf -- "$work"
}
trap end_and_keep_logs EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p -- "$work/runtime" "$work/home/.config/speech-dispatcher" "$work/orca" "$work/start"
chmod 700 -- "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' 'DisableAutoSpawn' \
  'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# ﾊﾏｯﾃｶﾞｲｰ｡ｱｲｳｴｵｶｷｸｹｺｻ fills the first line of 20 cells, ｼｽ the second.
printf '%b' '\xca\xcf\xaf\xc3\xb6\xde\xb2\xb0\xa1\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb\xbc\xbd\n' \
  >"$work/start/practice"
printf '%s\n' endsave=check 'kakutyousi=*.*' lastuser=taro "lastfile=$work/start/practice" \
  lastcount=22 lastrandom=uncheck setlastcount=20 setlastrandom=uncheck course=custom \
  usercount=2 user1=taro user2= user3= user4= user5= user6= user7= user8= user9= user10= \
  >"$work/start/ZANPEL.INI"

start_x_server "$work" || fail "no X server: $(cat "$work/xvfb.log")"
pids+=("$x_server_pid")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  fail "openbox did not start"

start_accessibility_bus "$work" || fail "the accessibility bus did not start"

speech-dispatcher --run-single --timeout 0 --log-dir "$work" >"$work/speechd.log" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
  fail "speech-dispatcher does not listen"

orca --user-prefs "$work/orca" --debug-file "$work/orca-debug.log" >"$work/orca.log" 2>&1 &
pids+=($!)
utterances() { grep -a 'SPEECH OUTPUT' "$work/orca-debug.log" 2>/dev/null || true; }
said_on() { utterances | grep -q 'Screen reader on'; }
wait_for said_on || fail "Orca did not start: $(cat "$work/orca.log")"

setxkbmap -layout jp -variant kana
(cd "$work/start" && exec env QT_QPA_PLATFORM=xcb "$program") >"$work/tamoro.log" 2>&1 &
pids+=($!)
wait_for sh -c 'xdotool search --onlyvisible --name "^Tamoro-" >/dev/null' || fail "no main window"
xdotool search --onlyvisible --name '^Tamoro-' windowactivate --sync
sleep 2

# Types key $1 and prints, a moment later, what Orca said since the key
# before it (its where-am-I command, KP_Enter, answers after a pause).
said=0
say_after() {
  xdotool key "$1"
  if [ "$1" = KP_Enter ]; then sleep 2.5; else sleep 1.2; fi
  printf '%-16s' "$1:"
  utterances | tail -n +$((said + 1)) |
    sed -E "s/.*SPEECH OUTPUT: '(.*)' ?(\{.*\})?$/ \1 |/" | tr -d '\n'
  echo
  said=$(utterances | wc -l)
}

echo "before the start: $(utterances | sed -E "s/.*SPEECH OUTPUT: '(.*)' ?(\{.*\})?$/\1 |/" |
  tr -d '\n')"
said=$(utterances | wc -l)
# The start, where-am-I, the first line with a miss (ｱ for ｯ) and where-am-I
# after it, the first key of the second line.
for key in space KP_Enter kana_HA kana_MA kana_A KP_Enter kana_tsu kana_TE kana_KA voicedsound \
  kana_I prolongedsound kana_fullstop kana_A kana_I kana_U kana_E kana_O kana_KA kana_KI \
  kana_KU kana_KE kana_KO kana_SA kana_SHI; do
  say_after "$key"
done
