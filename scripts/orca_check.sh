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
# (KP_Enter) after the start and after the miss, then the last key of the
# challenge; on the US layout then the records window (その他 → 成績, its
# lines with the arrow keys, where-am-I, the mistype-rate view) and the
# progress window (その他 → 推移, Tab to the time chart and its
# description). After each the script prints what Orca's log says it
# spoke. It checks nothing: it shows what a learner hears with the Orca
# and Qt at hand. About 80 seconds.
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
# ﾊﾏｯﾃｶﾞｲｰ｡ｱｲｳｴｵｶｷｸｹｺｻ fills the first line of 20 cells, ｼｽ the second,
# the last of the challenge's 22 characters.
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

# Types the keys $1 (a menu command is several) and prints, $2 seconds
# later (1.2 by default), what Orca said since the keys before them.
said=0
say_after() {
  # shellcheck disable=SC2086  # the keys are separate words
  xdotool key --delay 150 $1
  sleep "${2:-1.2}"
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
# Its where-am-I command, KP_Enter, answers after a pause.
for key in space KP_Enter kana_HA kana_MA kana_A KP_Enter kana_tsu kana_TE kana_KA voicedsound \
  kana_I prolongedsound kana_fullstop kana_A kana_I kana_U kana_E kana_O kana_KA kana_KI \
  kana_KU kana_KE kana_KO kana_SA kana_SHI kana_SU; do
  if [ "$key" = KP_Enter ]; then say_after "$key" 2.5; else say_after "$key"; fi
done
# The records window, its lines, where-am-I and the other view; Orca 43
# says a line reached with an arrow key late, at times only after the next
# key.
setxkbmap -layout us
for keys in "alt+s r" Down Down Up KP_Enter "alt+s m" Down KP_Enter; do
  say_after "$keys" 3
done
# The progress window from the main window, and Tab to the time chart.
xdotool search --onlyvisible --name '^Tamoro-' windowactivate --sync
for keys in "alt+s p" Tab Tab Tab Tab; do
  say_after "$keys" 3
done
