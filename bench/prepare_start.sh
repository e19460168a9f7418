# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the start-up benchmarks. Builds and installs the program of the
# build directories given, then prepares, in a temporary directory removed at
# exit, a start directory `$start` from the installed data of the first one:
# a user "bench" and the loaded Vexla course. It also gives the runs their own
# runtime directory, so a copy the user has running does not hold the
# single-copy lock.
for dir in "$@"; do
  cmake --build "$dir" --target tamoro start_bench >/dev/null
  cmake --install "$dir" --prefix "$dir/install" >/dev/null
done

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
start=$work/start
mkdir -- "$start" "$work/runtime"
cp -- "$1/install/share/tamoro/"* "$start/"
sed -i -e "s|^lastfile=|lastfile=$start/Vexla|" -e 's|^course=|course=vexla|' \
  -e 's|^lastuser=|lastuser=bench|' -e 's|^user1=|user1=bench|' -e 's|^usercount=1|usercount=2|' \
  "$start/ZANPEL.INI"
export XDG_RUNTIME_DIR=$work/runtime
chmod 700 "$XDG_RUNTIME_DIR"
