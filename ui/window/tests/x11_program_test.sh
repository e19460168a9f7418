# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The `tamoro` program on a real X server with a window manager:
#   - kana keys: the JIS kana layout loaded with setxkbmap, a 20-cell line of
#     half-width katakana typed as keysyms with xdotool, no miss, and the
#     record file read back;
#   - a dialog and a Tamoro box over the progress window are drawn, not
#     black;
#   - input methods: ibus and fcitx5, each with anthy in its hiragana mode,
#     take kana typed as romaji and committed with Enter;
#   - a first lesson: a new user chooses コース → レッスン, takes かな with
#     Enter, types the lesson's first step (ﾊ and ﾏ only) on the kana layout
#     to the finish, and the history holds the lesson's challenge;
#   - a step up: on a history seeded so that one more lesson makes ﾊ and ﾏ
#     known, the lesson in force from the profile is typed without a miss,
#     each next character read over AT-SPI (type_lesson.py), under the
#     caption Tamoro-レッスン; at the finish the balloon names ｼ and ﾉ, and
#     the next line holds the keys of the second step only;
#   - the keyboard window opened during a lesson at a scale of 2 on a
#     1366 x 768 screen, where it fits beside the main window nowhere,
#     leaves the practice row's cells in sight (keyboard_clear_of_row.py);
#     opened with the lesson in force before its first challenge, it stands
#     beside the main window;
#   - a scale of 2 on a 1280 x 1024 screen: the main window, the records
#     window and the keyboard window each wholly on the screen, and a
#     screenshot of it in the output directory;
#   - a second start: it ends by itself with 0, writing nothing, and the
#     first copy's window becomes the active window;
#   - a screen reader's view: with the screen reader flag set on a session
#     bus of the scenario's own, read_practice_row.py reads the practice row,
#     its caret and what it gives to speech, and the keyboard window as a
#     window naming the next key, over AT-SPI while a kana line is typed on
#     the kana layout, a miss among the keys;
#   - the records and progress windows to a screen reader: after a Vexla
#     challenge with a miss, read_records.py reads the records window's
#     text in both views, the time chart's description, and the records
#     window's text again after a new user is registered, over AT-SPI;
#   - a plain start (TAMORO_PLAIN_START=1, without the measures that shorten
#     the start): the main window is the same, pixel for pixel, as after a
#     start with them;
#   - romaji typing: a practice file of hiragana typed in romaji in a
#     mixture of spellings, each key read from the guide over AT-SPI
#     (type_romaji.py), finishes without a miss;
#   - under mutter, whose focus-stealing prevention refuses an activation
#     older than the last key typed elsewhere: a second start right after
#     keys were typed into another program's window (a copy of Tamoro of
#     another account's files, which marks its windows with the time of
#     each key as GTK and Qt programs do), without and with a
#     startup-notification id, makes the first copy's window the active
#     one;
#   - another program's database under the history's name: the first
#     finish sets it aside byte for byte with one box, and both finished
#     challenges go into a new history.
# Every scenario has its own Xvfb (picking a free display, and checked to
# take a client before it is used), window manager, runtime directory,
# HOME and start directory; only the processes started here are ended, by
# their pids.
# Usage: x11_program_test.sh TAMORO SCREEN_SHOT OUTPUT_DIR HISTORY_SEED [SCENARIO]
# With SCENARIO (one of the names at the end of this file), only that one
# runs; the build registers each as a test of its own, so that they run side
# by side.
set -euo pipefail
program=$1
screen_shot=$2
output=$3
history_seed=$4
only=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own interpreter, which the python3-gi package serves.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# The helpers import tamoro_atspi.py beside them: no byte-code cache of it
# may be left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
# shellcheck source=scripts/x_server.sh
source "$here/../../../scripts/x_server.sh"
# shellcheck source=scripts/own_processes.sh
source "$here/../../../scripts/own_processes.sh"
# shellcheck source=scripts/accessibility_bus.sh
source "$here/../../../scripts/accessibility_bus.sh"

for tool in Xvfb openbox xdotool setxkbmap xwininfo xlogo xdpyinfo dbus-daemon dbus-send \
  ibus-daemon ibus fcitx5 fcitx5-remote; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/setup.sh installs it" >&2
    exit 1
  fi
done

if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "FAIL: Python's AT-SPI bindings are missing; scripts/setup.sh installs them" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'end_all; rm -rf -- "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The screen of the scenarios' X servers; a scenario may set another.
x_screen=1280x1024x24

# Seconds after which a program that should end by itself is taken to hang.
hang_guard=20

# A start directory $1 for user $2 practising the file `practice` ($3) in
# text order, $4 characters.
# Usage: write_start_directory DIR USER PRACTICE_BYTES COUNT
write_start_directory() {
  mkdir -p -- "$1"
  printf '%b' "$3" >"$1/practice"
  printf '%s\n' endsave=check 'kakutyousi=*.*' "lastuser=$2" "lastfile=$1/practice" \
    "lastcount=$4" lastrandom=uncheck setlastcount=20 setlastrandom=uncheck course=custom \
    usercount=2 "user1=$2" user2= user3= user4= user5= user6= user7= user8= user9= user10= \
    >"$1/ZANPEL.INI"
}

# A new scenario directory $dir with an X server (DISPLAY), a window
# manager (openbox unless named), and a start directory for user "taro"
# practising the file `practice` in text order, `count` characters. A
# window manager that cannot start is tried again on a new server.
# Usage: new_scenario NAME PRACTICE_BYTES COUNT [openbox|mutter]
new_scenario() {
  end_all
  dir=$work/$1
  wm=${4:-openbox}
  mkdir -p -- "$dir/runtime" "$dir/home"
  chmod 700 -- "$dir/runtime"
  write_start_directory "$dir/start" taro "$2" "$3"
  local attempt
  for attempt in 1 2 3; do
    start_x_server "$dir" "$x_screen" || fail "$1: no X server could be reached: $(cat "$dir/xvfb.log")"
    pids+=("$x_server_pid")
    if start_window_manager; then return 0; fi
    echo "$1: $wm did not start on $DISPLAY (attempt $attempt): $(cat "$dir/wm.log")" >&2
    end_all
  done
  fail "$1: $wm did not start"
}

# Starts $wm on $DISPLAY; true once it manages windows.
start_window_manager() {
  local wm_pid
  if [ "$wm" = mutter ]; then
    # mutter wants a session bus; its pid is the one recorded.
    HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime dbus-run-session -- \
      sh -c 'echo $$ >"$1"; exec mutter --x11 --replace' sh "$dir/wm.pid" >"$dir/wm.log" 2>&1 &
    wait_for test -s "$dir/wm.pid" || return 1
    wm_pid=$(cat "$dir/wm.pid")
  else
    HOME=$dir/home openbox >"$dir/wm.log" 2>&1 &
    wm_pid=$!
  fi
  pids+=("$wm_pid")
  # A manager that could not open the display ends at once, and another
  # server is tried without waiting out the bound.
  wait_while_running "$wm_pid" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' &&
    wm_manages_windows
}

# A window manager announces itself before it is done starting, and a
# window mapped in between can stay unmanaged and unmapped for good. A
# throw-away xlogo, tried until the manager gives one a frame, shows that
# it is ready.
wm_manages_windows() {
  local probe attempt
  for attempt in 1 2 3 4 5; do
    xlogo -geometry 8x8 &
    probe=$!
    for _ in $(seq 40); do
      if xdotool search --onlyvisible --class xlogo >/dev/null 2>&1; then
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
        return 0
      fi
      sleep 0.05
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
  done
  return 1
}

# Starts the program in the scenario's start directory; its pid in $tamoro.
start_program() {
  (cd "$dir/start" && exec env XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" \
    QT_QPA_PLATFORM=xcb "$@" "$program") >>"$dir/tamoro.log" 2>&1 &
  tamoro=$!
  pids+=("$tamoro")
}

# The id of the first mapped window whose name matches, once there is one.
mapped_window() {
  wait_for visible "$@" || return 1
  xdotool search --onlyvisible "$@" | head -n 1
}
visible() { xdotool search --onlyvisible "$@" >/dev/null; }

main_window() {
  mapped_window --name '^Tamoro-.*\[taro\]$' || fail "no main window: $(cat "$dir/tamoro.log")"
}

# Starts the program and makes its main window the active window; the
# window's id in $window.
start_active() {
  start_program "$@"
  window=$(main_window)
  xdotool windowactivate --sync "$window"
  wait_for is_active "$window" || fail "the main window did not become active"
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
not_active() { ! is_active "$1"; }

# Ends the program as the desktop would (SIGTERM: it saves and ends with 0).
close_program() {
  kill -TERM "$tamoro"
  local status=0
  wait "$tamoro" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with $status: $(cat "$dir/tamoro.log")"
}

# The 32-bit cell (row, column) of a record file.
record_cell() {
  od -An -tu4 -v -j $((12 * $2 + 4 * $3)) -N 4 "$1" | tr -d ' '
}

# The hits and misses of every character row of a record file, summed.
character_totals() {
  local hits=0 misses=0 row
  for ((row = 0; row < 157; row++)); do
    hits=$((hits + $(record_cell "$1" "$row" 0)))
    misses=$((misses + $(record_cell "$1" "$row" 1)))
  done
  echo "$hits $misses"
}

# The frame of window $1 as "x y width height" in screen pixels.
frame_of() {
  xwininfo -frame -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print x, y, w, h }'
}

# The outer frame: the window with its decoration (openbox's frame extents).
frame_on_screen() {
  local x y w h left right top bottom
  read -r x y w h < <(frame_of "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' |
    awk -F'= ' '{ print $2 }')
  x=$((x - left)) y=$((y - top)) w=$((w + left + right)) h=$((h + top + bottom))
  echo "$2: frame ${w}x${h} at $x,$y"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] ||
    fail "$2 is not wholly on the 1280x1024 screen"
}

kana_keys() {
  # 20 cells: ｶﾞｯｺｳ｢ｳﾞｧｲｵﾘﾝ｣ｦﾋﾟｰ｡ﾏ, as the bytes of the practice file and
  # as the kana layout's keysyms (ｯ and ｧ are Shift levels).
  new_scenario kana '\xb6\xde\xaf\xba\xb3\xa2\xb3\xde\xa7\xb2\xb5\xd8\xdd\xa3\xa6\xcb\xdf\xb0\xa1\xcf\n' 20
  setxkbmap -layout jp -variant kana
  local window
  start_active
  xdotool key --delay 40 space kana_KA voicedsound kana_tsu kana_KO kana_U kana_openingbracket \
    kana_U voicedsound kana_a kana_I kana_O kana_RI kana_N kana_closingbracket kana_WO kana_HI \
    semivoicedsound prolongedsound kana_fullstop kana_MA
  # The 20th key finishes the challenge; without it the totals below tell
  # what was taken.
  wait_for challenges_stored custom 1 || true
  close_program
  local record=$dir/start/taro.ZNP hits misses
  [ "$(stat -c %s "$record")" -eq 2040 ] || fail "no record file"
  read -r hits misses < <(character_totals "$record")
  echo "kana layout: $hits hits, $misses misses"
  [ "$hits" -eq 20 ] && [ "$misses" -eq 0 ] || fail "expected 20 hits and no miss"
  # ﾞ (222) twice, ｧ (167) once: rows code - 67.
  [ "$(record_cell "$record" 155 0)" -eq 2 ] || fail "voiced mark not counted twice"
  [ "$(record_cell "$record" 100 0)" -eq 1 ] || fail "small a not counted"
}

scale_two() {
  new_scenario scale2 'asdfghjkl;asdfghjkl;\n' 20
  local window popup
  start_active QT_SCALE_FACTOR=2
  sleep 0.3
  frame_on_screen "$window" "main window at 2x"
  mkdir -p -- "$output"
  "$screen_shot" "$output/scale2-main.png"
  for keys in "alt+s r" "alt+s k"; do
    xdotool windowactivate --sync "$window"
    # shellcheck disable=SC2086  # the keys are separate words
    xdotool key --delay 150 $keys
    wait_for not_active "$window" || fail "no pop-up for $keys"
    sleep 0.3
    popup=$(xdotool getactivewindow)
    frame_on_screen "$popup" "pop-up of $keys at 2x"
  done
  "$screen_shot" "$output/scale2-popups.png"
  close_program
}

# Starts the program again in the scenario's start directory, with the
# environment settings given, while its first copy runs; its exit status in
# $status. The time limit only tells a hang (a second start that waits for
# the first copy, or opens a window of its own) from an end: how soon a
# second start ends is measured by bench/second_start.sh.
start_second_copy() {
  status=0
  (cd "$dir/start" && exec timeout -k 5 "$hang_guard" env -u DESKTOP_STARTUP_ID \
    -u XDG_ACTIVATION_TOKEN XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" QT_QPA_PLATFORM=xcb \
    "$@" "$program") >>"$dir/second.log" 2>&1 || status=$?
  [ "$status" -ne 124 ] && [ "$status" -ne 137 ] ||
    fail "the second start did not end within $hang_guard s: $(cat "$dir/second.log")"
}

second_start() {
  new_scenario second 'asdfghjkl;asdfghjkl;\n' 20
  start_program
  local window other before status
  window=$(main_window)
  wait_for test -S "$dir/runtime/tamoro.socket" || fail "the running copy does not listen"
  xlogo &
  pids+=($!)
  other=$(mapped_window --class xlogo) || fail "no xlogo"
  xdotool windowactivate --sync "$other"
  wait_for is_active "$other" || fail "another window did not become active"
  before=$(ls -lA --time-style=+%s.%N "$dir/start")
  start_second_copy
  [ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$dir/second.log")"
  local after
  after=$(ls -lA --time-style=+%s.%N "$dir/start")
  [ "$after" = "$before" ] || fail "the second start wrote: $before
$after"
  wait_for is_active "$window" || fail "the first copy's window did not become active"
  echo "second start: the first copy's window is active"
  close_program
}

# A session bus of the scenario's own, on which the accessibility bus is
# started the first time it is asked for, in the scenario's runtime
# directory; it ends with the session bus. The screen reader flag is set as
# a screen reader sets it, before the program starts.
accessibility_bus() {
  HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime start_accessibility_bus "$dir" ||
    fail "the accessibility bus did not start: $(cat "$dir/dbus.log")"
}

# Starts the AT-SPI client "$2" with its arguments (the first the file it
# writes once it listens for events) on the scenario's accessibility bus,
# then the program, which therefore knows of the listener from its start;
# once the client has passed, closes the program. $1 names what the client
# reads, for the failure.
# Usage: read_over_atspi WHAT SCRIPT LISTENING_FILE ARGUMENT...
read_over_atspi() {
  local what=$1 reader window status=0
  shift
  accessibility_bus
  "$python" "$@" &
  reader=$!
  pids+=("$reader")
  wait_for test -s "$dir/listening" || fail "the AT-SPI client does not listen"
  start_active
  wait "$reader" || status=$?
  [ "$status" -eq 0 ] || fail "$what: $(cat "$dir/tamoro.log")"
  close_program
  unset DBUS_SESSION_BUS_ADDRESS
}

screen_reader() {
  new_scenario reader '\xca\xcf\xaf\xc3\xb6\xde\xb2\xb0\n' 8  # ﾊﾏｯﾃｶﾞｲｰ
  read_over_atspi "the practice row as a screen reader reads it" \
    "$here/read_practice_row.py" "$dir/listening" 'ﾊﾏｯﾃｶﾞｲｰ' kana_HA kana_MA \
    wrong:kana_A kana_tsu kana_TE kana_KA voicedsound kana_I prolongedsound
}

# The Vexla course's practice file holds keys of the home row only; its
# challenge is of 40 characters.
records_reader() {
  new_scenario records 'asdf\n' 20
  printf 'asdfjkl\n' >"$dir/start/Vexla"
  read_over_atspi "the records and progress windows as a screen reader reads them" \
    "$here/read_records.py" "$dir/listening" 40
}

plain_start() {
  new_scenario plain 'asdfghjkl;asdfghjkl;\n' 20
  local plain window
  for plain in 0 1; do
    start_program TAMORO_PLAIN_START=$plain
    window=$(main_window)
    sleep 0.3
    "$screen_shot" "$dir/window-$plain.png" "$window"
    close_program
    wait_for sh -c '! xdotool search --onlyvisible --name "^Tamoro-" >/dev/null' ||
      fail "the window stayed after the close"
  done
  cmp -s "$dir/window-0.png" "$dir/window-1.png" ||
    fail "the window differs after a plain start (both in $dir)"
  echo "plain start: the same window, pixel for pixel"
}

# The number of challenges a history database holds.
challenges_in() {
  python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*) FROM challenges").fetchone()[0])' "$1"
}

# Another program's database under the history's name: the first finish
# sets it aside with every byte as it was and says so in one box; the
# finished challenges go into a new history.
foreign_history() {
  new_scenario foreign 'asdf\n' 4
  python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("CREATE TABLE notes (x); INSERT INTO notes VALUES (\"mine\"); PRAGMA user_version = 2;")
db.close()' "$dir/start/history.sqlite"
  cp -- "$dir/start/history.sqlite" "$dir/foreign.sqlite"
  local window box aside count
  start_active
  type_into "$window" space a s d f
  box=$(mapped_window --name '^Tamoro$') || fail "no message after the first finish"
  "$screen_shot" "$dir/set-aside.png" "$box"
  xdotool windowactivate --sync "$box" key Return
  wait_for is_active "$window" || fail "the message did not close"
  type_into "$window" space a s d f
  close_program
  aside=$(find "$dir/start" -name 'history.sqlite.*' ! -name '*-*-wal' | head -n 1)
  [ -n "$aside" ] || fail "the foreign database was not set aside: $(ls "$dir/start")"
  cmp -s -- "$aside" "$dir/foreign.sqlite" || fail "the foreign database was changed"
  count=$(challenges_in "$dir/start/history.sqlite")
  [ "$count" = 2 ] || fail "the new history holds $count challenges, not 2"
  echo "foreign history: set aside untouched as ${aside##*/}, both challenges in a new one"
}

# The server time of the last key a window took, or nothing: Qt sets it at
# every key press, as _NET_WM_USER_TIME of the window its
# _NET_WM_USER_TIME_WINDOW names.
user_time() {
  local holder
  holder=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW | sed -n 's/.*window id # //p')
  xprop -id "${holder:-$1}" _NET_WM_USER_TIME | sed -n 's/.* = //p'
}
user_time_moved() { [ "$(user_time "$1")" != "$2" ]; }

# Types each key into window $1 once the one before it was taken.
type_into() {
  local window=$1 key before
  shift
  for key; do
    before=$(user_time "$window")
    xdotool key "$key"
    wait_for user_time_moved "$window" "$before" || fail "$window took no key $key"
  done
}

# Usage: second_start_after_typing NAME [STARTUP_ID_PREFIX]
second_start_after_typing() {
  local name=$1 startup_id=${2:-} window other status
  new_scenario "$name" 'asdfghjkl;asdfghjkl;\n' 20 mutter
  start_program
  window=$(main_window)
  wait_for test -S "$dir/runtime/tamoro.socket" || fail "$name: the running copy does not listen"
  write_start_directory "$dir/other" hana 'asdfghjkl;asdfghjkl;\n' 20
  mkdir -m 700 -- "$dir/other-runtime"
  (cd "$dir/other" && exec env XDG_RUNTIME_DIR="$dir/other-runtime" HOME="$dir/home" \
    QT_QPA_PLATFORM=xcb "$program") >>"$dir/other.log" 2>&1 &
  pids+=($!)
  other=$(mapped_window --name '^Tamoro-.*\[hana\]$') || fail "$name: no other window"
  xdotool windowactivate --sync "$other"
  wait_for is_active "$other" || fail "$name: the other window did not become active"
  type_into "$other" a s d f
  # A launcher's id ends with the time of the user's action that launched:
  # here the last key.
  [ -z "$startup_id" ] || startup_id=${startup_id}_TIME$(user_time "$other")
  start_second_copy ${startup_id:+DESKTOP_STARTUP_ID="$startup_id"}
  [ "$status" -eq 0 ] || fail "$name: the second start ended with $status"
  wait_for is_active "$window" ||
    fail "$name: the first copy's window did not become active: $(xprop -id "$window" _NET_WM_STATE)"
  if [ -n "$startup_id" ]; then
    [ "$(xprop -id "$window" _NET_STARTUP_ID)" = "_NET_STARTUP_ID(UTF8_STRING) = \"$startup_id\"" ] ||
      fail "$name: the window does not carry the launch's id"
  fi
  echo "$name: the first copy's window is active after keys typed elsewhere"
  close_program
}

# The challenges of the course stored as $2 in the history database $1;
# 0 while the program has not made the database (it is opened read-only,
# so that asking never makes one).
stored_challenges() {
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys
try:
    db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
    query = "SELECT count(*) FROM challenges WHERE course = ?"
    print(db.execute(query, (sys.argv[2],)).fetchone()[0])
except sqlite3.Error:
    print(0)
PY
}

# True once the start directory's history holds at least $2 challenges of
# the course $1: the program stores each one as it finishes, so all keys up
# to the last of it have been taken.
challenges_stored() {
  [ "$(stored_challenges "$dir/start/history.sqlite" "$1")" -ge "$2" ]
}

first_lesson() {
  new_scenario lesson 'asdf\n' 20
  setxkbmap -layout jp -variant kana
  local window
  start_active
  xdotool key --delay 150 alt+o s
  wait_for not_active "$window" || fail "レッスン opened no dialog"
  xdotool key Return
  wait_for is_active "$window" || fail "the lesson dialog did not take Enter"
  # Every cell of the first step is ﾊ, ﾏ or a space: pressing them in turn
  # types each one, with at most two misses before it, until the 20 of the
  # challenge (the keys left over may start and type a second one).
  local keys=(space) i
  for ((i = 0; i < 20; i++)); do keys+=(kana_HA kana_MA space); done
  xdotool key --delay 30 "${keys[@]}"
  wait_for challenges_stored lesson 1 || true
  close_program
  local history=$dir/start/history.sqlite
  [ -s "$history" ] || fail "no history after a lesson"
  local lessons
  lessons=$(stored_challenges "$history" lesson)
  echo "first lesson: $lessons lesson challenge(s) in the history"
  [ "$lessons" -ge 1 ] || fail "expected the lesson's challenge in the history"
  grep -q '^course=lesson' "$dir/start/ZANPEL.INI" || fail "course=lesson not stored at close"
}

# An hour ago ﾏ was missed half the time; half an hour ago ﾊ was typed 50
# times and ﾏ 49 times without a miss, 0.2 s a key: ﾊ is known, ﾏ one
# keystroke short of it. The lesson of the first step, in force from the
# profile, dwells on ﾏ; typed without a miss it makes ﾏ known too, and the
# second step adds ｼ and ﾉ.
lesson_step_up() {
  new_scenario step_up 'asdf\n' 20
  sed -i 's/^course=custom$/course=lesson/' "$dir/start/ZANPEL.INI"
  local history=$dir/start/history.sqlite now
  now=$(date +%s)
  "$history_seed" "$history" taro $((now - 3600)) 207:30:30:60
  "$history_seed" "$history" taro $((now - 1800)) 202:50:0:100 207:49:0:98
  accessibility_bus
  setxkbmap -layout jp -variant kana
  local window
  start_active
  "$python" "$here/type_lesson.py" 'Tamoro-レッスン [taro]' 20 'ｼﾉ' 'ﾊﾏｼﾉ' \
    "$(dirname "$program")/../share/tamoro/lesson-words" ||
    fail "the lesson's step up: $(cat "$dir/tamoro.log")"
  close_program
  unset DBUS_SESSION_BUS_ADDRESS
  [ "$(stored_challenges "$history" lesson)" -eq 3 ] ||
    fail "expected the finished lesson after the two seeded ones in the history"
}

# Every key of the kana path's first 19 steps known (ﾊﾏ ｼﾉ ﾄﾘ ﾁﾚ ｷｸ ｹ ﾑ ﾞ ﾝ ｳ ｲ
# ｶ ﾀ ｺ ｮ ｰ ﾌ ｽ ﾂ): the lesson in force from the profile is at step 20,
# where words hold voicing marks and small kana, with a count of 33: both
# of its lines on screen are whole listed words, the second 13 cells that
# end with a word.
lesson_at_step_20() {
  new_scenario step_20 'asdf\n' 20
  sed -i -e 's/^course=custom$/course=lesson/' -e 's/^setlastcount=20$/setlastcount=33/' \
    "$dir/start/ZANPEL.INI"
  local history=$dir/start/history.sqlite code figures=()
  for code in 202 207 188 201 196 216 193 218 183 184 185 209 222 221 179 178 182 192 186 174 \
    176 204 189 194; do
    figures+=("$code:60:0:120")
  done
  "$history_seed" "$history" taro $(($(date +%s) - 600)) "${figures[@]}"
  accessibility_bus
  setxkbmap -layout jp -variant kana
  local window
  start_active
  "$python" "$here/type_lesson.py" 'Tamoro-レッスン [taro]' 33 '' 'ﾊﾏｼﾉﾄﾘﾁﾚｷｸｹﾑﾞﾝｳｲｶﾀｺｮｰﾌｽﾂｻ' \
    "$(dirname "$program")/../share/tamoro/lesson-words" ||
    fail "the lesson's words at step 20: $(cat "$dir/tamoro.log")"
  close_program
  unset DBUS_SESSION_BUS_ADDRESS
}

# At a scale of 2 on a 1366 x 768 screen no place beside the main window
# holds the keyboard window: opened during a lesson, it still leaves the
# practice row's cells in sight (keyboard_clear_of_row.py).
keyboard_beside_lesson() {
  x_screen=1366x768x24
  new_scenario keyboard_beside 'asdf\n' 20
  x_screen=1280x1024x24
  sed -i 's/^course=custom$/course=lesson/' "$dir/start/ZANPEL.INI"
  accessibility_bus
  setxkbmap -layout jp -variant kana
  local window
  start_active QT_SCALE_FACTOR=2
  "$python" "$here/keyboard_clear_of_row.py" 'Tamoro-レッスン [taro]' after cells ||
    fail "the keyboard window during a lesson: $(cat "$dir/tamoro.log")"
  close_program
  unset DBUS_SESSION_BUS_ADDRESS
}

# The lesson in force from the profile, the keyboard window opened before
# its first challenge: it stands beside the main window, over none of it.
keyboard_before_lesson() {
  new_scenario keyboard_before 'asdf\n' 20
  sed -i 's/^course=custom$/course=lesson/' "$dir/start/ZANPEL.INI"
  accessibility_bus
  setxkbmap -layout jp -variant kana
  local window
  start_active
  "$python" "$here/keyboard_clear_of_row.py" 'Tamoro-レッスン [taro]' before window ||
    fail "the keyboard window before a lesson's first challenge: $(cat "$dir/tamoro.log")"
  close_program
  unset DBUS_SESSION_BUS_ADDRESS
}

# A practice file of the learner's own in UTF-8 hiragana, typed in romaji
# (コース → ローマ字で練習) through xdotool on the US layout in a mixture of
# spellings (si and shi, tu and tsu, zya and ja, n' and nn, xtu and a
# doubled consonant), each next key read over AT-SPI from the guide below
# the line (type_romaji.py): the 26 kana over two lines finish without a
# miss, and the history holds the challenge as the romaji course.
romaji_typing() {
  new_scenario romaji 'しし つつ じゃじゃ ほんや ほんや がっこう がっこう\n' 26
  sed -i 's/^setlastcount=20$/setlastcount=26/' "$dir/start/ZANPEL.INI"
  accessibility_bus
  setxkbmap -layout us
  local window
  start_active
  xdotool key --delay 150 alt+o t
  "$python" "$here/type_romaji.py" "Tamoro-$dir/start/practice [taro]" 'ｼｼﾂﾂｼﾞｬｼﾞｬﾎﾝﾔ' 26 ||
    fail "the romaji course: $(cat "$dir/tamoro.log")"
  close_program
  unset DBUS_SESSION_BUS_ADDRESS
  [ "$(stored_challenges "$dir/start/history.sqlite" romaji)" -eq 1 ] ||
    fail "expected the romaji course's challenge in the history"
}

# ibus with anthy, its daemon on the scenario's session bus. The engine is
# a Python program that needs Debian's own interpreter (python3-gi), the
# first python3 on the PATH for it; the daemon ends when its parent does,
# which is this script.
start_ibus() {
  env HOME="$dir/home" PATH="/usr/bin:$PATH" \
    ibus-daemon --panel=disable --xim=false --replace --cache=refresh >"$dir/ibus.log" 2>&1 &
  pids+=($!)
  wait_for ibus_engine_is_anthy || fail "ibus has no anthy engine: $(cat "$dir/ibus.log")"
}

# Sets anthy as ibus's engine; true once it is (the command's own status
# is 1 either way).
ibus_engine_is_anthy() {
  HOME=$dir/home ibus engine anthy 2>/dev/null || true
  [ "$(HOME=$dir/home ibus engine 2>/dev/null)" = anthy ]
}

# The input context ibus has focused, as its object path.
ibus_focused_context() {
  dbus-send --bus="$(HOME=$dir/home ibus address)" --print-reply --dest=org.freedesktop.IBus \
    /org/freedesktop/IBus org.freedesktop.IBus.CurrentInputContext 2>/dev/null |
    sed -n 's/^ *object path //p' || true
}
# True once ibus has focused another input context than $1: the program's,
# the only client that makes one.
ibus_focus_moved() {
  local now
  now=$(ibus_focused_context)
  [ -n "$now" ] && [ "$now" != "$1" ]
}

# fcitx5 with anthy in a profile of the scenario's HOME.
start_fcitx5() {
  mkdir -p -- "$dir/home/.config/fcitx5"
  printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=jp' 'DefaultIM=anthy' \
    '[Groups/0/Items/0]' 'Name=keyboard-jp' '[Groups/0/Items/1]' 'Name=anthy' \
    '[GroupOrder]' '0=Default' >"$dir/home/.config/fcitx5/profile"
  env HOME="$dir/home" fcitx5 --replace >"$dir/fcitx5.log" 2>&1 &
  pids+=($!)
  wait_for sh -c 'HOME="$1" fcitx5-remote >/dev/null 2>&1' sh "$dir/home" ||
    fail "fcitx5 does not answer: $(cat "$dir/fcitx5.log")"
}

# Turns fcitx5 on for the focused window; true once it is (state 2).
fcitx5_active() {
  HOME=$dir/home fcitx5-remote -o
  [ "$(HOME=$dir/home fcitx5-remote)" = 2 ]
}

# Kana typed as romaji through an input method in its hiragana mode, each
# word committed as it is with Enter: がっこう and はま count as the 7
# cells ｶﾞｯｺｳﾊﾏ, without a miss; what is being composed counts nothing.
# Usage: input_method ibus|fcitx5
input_method() {
  new_scenario "$1" '\xb6\xde\xaf\xba\xb3\xca\xcf\n' 7
  setxkbmap -layout jp
  accessibility_bus  # the session bus both input methods talk over
  local window
  if [ "$1" = ibus ]; then
    start_ibus
    local before
    before=$(ibus_focused_context)
    start_active QT_IM_MODULE=ibus
    xdotool key space
    # The window's input context reaches ibus a moment after the window is
    # active; anthy starts in its Latin mode.
    wait_for ibus_focus_moved "$before" || fail "ibus did not take the window's input"
    xdotool key ctrl+j
  else
    start_fcitx5
    start_active QT_IM_MODULE=fcitx
    xdotool key space
    wait_for fcitx5_active || fail "fcitx5 did not take the window's input"
  fi
  sleep 0.3
  xdotool type --delay 60 gakkou
  xdotool key Return
  xdotool type --delay 60 hama
  xdotool key Return
  # The 7th cell finishes the challenge; without it the totals below tell
  # what was taken.
  wait_for challenges_stored custom 1 || true
  close_program
  unset DBUS_SESSION_BUS_ADDRESS
  local hits misses
  read -r hits misses < <(character_totals "$dir/start/taro.ZNP")
  echo "$1 with anthy: $hits hits, $misses misses"
  [ "$hits" -eq 7 ] && [ "$misses" -eq 0 ] ||
    fail "$1: expected 7 hits and no miss: $(cat "$dir/tamoro.log")"
}

# A dialog of the main window and a Tamoro box, each opened over the
# progress window (moved to where the main window's dialogs open), are
# drawn at once, not left black.
dialogs_over_progress() {
  new_scenario over_progress 'asdfghjkl;asdfghjkl;\n' 20
  local window progress x y keys popup share
  start_active
  xdotool key --delay 150 alt+s p
  wait_for not_active "$window" || fail "推移 opened no window"
  progress=$(xdotool getactivewindow)
  read -r x y _ < <(frame_of "$window")
  xdotool windowmove "$progress" "$x" "$y"
  # The lesson dialog; a registration under a name already taken.
  for keys in "alt+o s" "alt+f n t a r o Return"; do
    xdotool windowactivate --sync "$window"
    wait_for is_active "$window" || fail "the main window did not become active"
    # shellcheck disable=SC2086  # the keys are separate words
    xdotool key --delay 150 $keys
    wait_for not_active "$window" || fail "no dialog for $keys"
    sleep 0.5
    popup=$(xdotool getactivewindow)
    share=$(XDG_RUNTIME_DIR=$dir/runtime "$screen_shot" "$dir/popup.png" "$popup" --black-share)
    echo "$keys over the progress window: $share of it black"
    awk -v share="$share" 'BEGIN { exit !(share < 0.5) }' ||
      fail "the dialog of $keys is black over the progress window (picture in $dir)"
    xdotool key Escape
    wait_for is_active "$window" || fail "the dialog of $keys did not close"
  done
  close_program
}

# Runs scenario $1.
run_scenario() {
  case $1 in
    ibus | fcitx5) input_method "$1" ;;
    mutter)
      for tool in mutter dbus-run-session; do
        command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
      done
      second_start_after_typing mutter
      second_start_after_typing mutter-startup-id test-launcher/tamoro-1
      ;;
    *) "$1" ;;
  esac
}

scenarios=(kana_keys dialogs_over_progress ibus fcitx5 first_lesson lesson_step_up lesson_at_step_20
  keyboard_beside_lesson keyboard_before_lesson scale_two
  second_start screen_reader records_reader plain_start mutter romaji_typing foreign_history)
if [ -n "$only" ]; then
  [[ " ${scenarios[*]} " == *" $only "* ]] || fail "no scenario named $only"
  scenarios=("$only")
fi
for scenario in "${scenarios[@]}"; do
  run_scenario "$scenario"
done
echo "PASS"
