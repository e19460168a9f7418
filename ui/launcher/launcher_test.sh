#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the `tamoro` launcher in an installed layout whose program is a
# stand-in that records the directory it was started in, with HOME and the
# data directories inside a temporary directory, all with awkward names.
#
# Usage: launcher_test.sh LAUNCHER DATA_SOURCE_DIR BINDIR PROGRAM_DIR DATA_DIR
# (the last three relative to the install prefix)
set -eu
launcher=$1 source=$2 bindir=$3 programdir=$4 datadir=$5
data_files='ZANPEL.INI Vexla Lidra Qorin kana.txt chara.wav'
nl='
'
cr=$(printf '\r')

tmp=$(mktemp -d)
trap 'rm -rf -- "$tmp"' EXIT
prefix="$tmp/pre fix"
mkdir -p -- "$prefix/$bindir" "$prefix/$programdir" "$prefix/$datadir"
cp -- "$launcher" "$prefix/$bindir/tamoro"
for f in $data_files; do cp -- "$source/$f" "$prefix/$datadir/$f"; done
installed=$prefix/$datadir
cat >"$prefix/$programdir/tamoro" <<'EOF'
#!/bin/sh
{ pwd -P; echo "$#"; for a; do echo "$a"; done; } >"$TAMORO_TEST_REPORT"
exit 3
EOF
chmod +x "$prefix/$programdir/tamoro"

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# run DIR COMMAND [ENV...]: runs COMMAND in DIR with HOME and the given
# environment; it must end with the stand-in's exit code.
run() {
  dir=$1 command=$2
  shift 2
  rm -f -- "$tmp/report"
  rc=0
  (cd -- "$dir" && env -u XDG_DATA_HOME TAMORO_TEST_REPORT="$tmp/report" "$@" "$command") || rc=$?
  [ "$rc" = 3 ] || fail "$command in $dir ended with $rc"
}

# The stand-in ran in DIR, without arguments.
expect_started_in() {
  (cd -- "$1" && pwd -P && echo 0) >"$tmp/expected"
  cmp -s -- "$tmp/expected" "$tmp/report" || fail "not started in $1 without arguments"
}

# DIR holds a copy of every installed data file but ZANPEL.INI.
expect_course_files() {
  for f in $data_files; do
    [ "$f" = ZANPEL.INI ] || cmp -s -- "$installed/$f" "$1/$f" || fail "$1/$f differs"
  done
}

# DIR/ZANPEL.INI is the template with lastfile and course as given.
expect_profile() {
  grep -v -e "^lastfile=" -e "^course=" "$installed/ZANPEL.INI" >"$tmp/expected"
  grep -v -e "^lastfile=" -e "^course=" "$1/ZANPEL.INI" >"$tmp/actual" || true
  cmp -s -- "$tmp/expected" "$tmp/actual" || fail "$1/ZANPEL.INI: other lines changed"
  printf 'lastfile=%s\r\ncourse=%s\r\n' "$2" "$3" >"$tmp/expected"
  grep -e "^lastfile=" -e "^course=" "$1/ZANPEL.INI" >"$tmp/actual" || true
  cmp -s -- "$tmp/expected" "$tmp/actual" || fail "$1/ZANPEL.INI: lastfile or course"
}

mkdir -- "$tmp/elsewhere"

# First start: the data home is made and filled; lastfile names its Vexla.
home="$tmp/home with  spaces"
mkdir -- "$home"
run "$tmp/elsewhere" "$prefix/$bindir/tamoro" HOME="$home"
start=$home/.local/share/tamoro
expect_started_in "$start"
expect_course_files "$start"
expect_profile "$start" "$(cd -- "$start" && pwd -P)/Vexla" vexla

# Later starts keep what the user has there and only fill what is missing.
printf 'mine\r\n' >"$start/ZANPEL.INI"
printf 'mine\n' >"$start/Vexla"
rm -- "$start/Qorin"
run "$tmp/elsewhere" "$prefix/$bindir/tamoro" HOME="$home"
expect_started_in "$start"
[ "$(cat -- "$start/ZANPEL.INI" "$start/Vexla")" = "mine${cr}${nl}mine" ] || fail "user files replaced"
cmp -s -- "$installed/Qorin" "$start/Qorin" || fail "missing Qorin not restored"

# A directory name with a line feed cannot be stored in a profile line: the
# template is written unchanged, and the user picks a course.
home="$tmp/line${nl}feed"
mkdir -- "$home"
run "$tmp/elsewhere" "$prefix/$bindir/tamoro" HOME="$home"
expect_started_in "$home/.local/share/tamoro"
cmp -s -- "$installed/ZANPEL.INI" "$home/.local/share/tamoro/ZANPEL.INI" || fail "template changed"

# A current directory holding ZANPEL.INI is the start directory as it is.
home="$tmp/unused home"
mkdir -- "$home" "$tmp/own dir"
: >"$tmp/own dir/ZANPEL.INI"
run "$tmp/own dir" "$prefix/$bindir/tamoro" HOME="$home"
expect_started_in "$tmp/own dir"
[ ! -e "$home/.local" ] || fail "data home made though the current directory has ZANPEL.INI"
[ "$(ls -- "$tmp/own dir")" = ZANPEL.INI ] || fail "files added to the current directory"

# An absolute XDG_DATA_HOME is used; a relative one is ignored. Started
# through a link elsewhere or by a relative path, the launcher still finds
# the program and the data files.
mkdir -- "$tmp/links"
ln -s -- "$prefix/$bindir/tamoro" "$tmp/links/tamoro"
run "$tmp/elsewhere" "$tmp/links/tamoro" HOME="$home" XDG_DATA_HOME="$tmp/xdg data"
expect_started_in "$tmp/xdg data/tamoro"
expect_course_files "$tmp/xdg data/tamoro"
run "$tmp/elsewhere" "$prefix/$bindir/tamoro" HOME="$home" XDG_DATA_HOME=relative/data
expect_started_in "$home/.local/share/tamoro"
[ ! -e "$tmp/elsewhere/relative" ] || fail "relative XDG_DATA_HOME used"
rm -r -- "$home/.local"
run "$tmp/elsewhere" "../pre fix/$bindir/tamoro" HOME="$home"
expect_started_in "$home/.local/share/tamoro"
expect_course_files "$home/.local/share/tamoro"

# Arguments go to the program unchanged, in the current directory, before
# anything is prepared: `tamoro --help` makes no data directory.
home="$tmp/args home"
mkdir -- "$home"
rm -f -- "$tmp/report"
rc=0
(cd -- "$tmp/elsewhere" && env -u XDG_DATA_HOME TAMORO_TEST_REPORT="$tmp/report" HOME="$home" \
  "$prefix/$bindir/tamoro" --help "two words") || rc=$?
[ "$rc" = 3 ] || fail "tamoro --help ended with $rc"
(cd -- "$tmp/elsewhere" && pwd -P && printf '2\n--help\ntwo words\n') >"$tmp/expected"
cmp -s -- "$tmp/expected" "$tmp/report" || fail "arguments not handed on as they are"
[ -z "$(ls -A -- "$home")" ] || fail "tamoro --help prepared a data directory"

exit $status
