# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the start-up benchmarks. Builds and installs the program of the
# build directories given (the whole build, as the install needs every data
# file the build makes), then prepares, in a temporary directory removed at
# exit, a start directory `$start` from the installed data of the first one:
# a user "bench" and the loaded Vexla course. It also gives the runs their own
# runtime directory, so a copy the user has running does not hold the
# single-copy lock.
#
# Options the benchmarks share, from the environment:
#   BENCH_CPUS=12-14 runs the servers and programs on those cores only
#   (`run_pinned`);
#   BENCH_SESSION_BUS=1 gives the programs a D-Bus session bus, as a desktop
#   session has (`start_session_bus`); by default there is none, as under a
#   bare X server.
for dir in "$@"; do
  cmake --build "$dir" >/dev/null
  cmake --install "$dir" --prefix "$dir/install" >/dev/null
done

work=$(mktemp -d)
bus_pids=()
end_benchmark() {
  local pid
  for pid in "${bus_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf -- "$work"
}
trap end_benchmark EXIT
start=$work/start
mkdir -- "$start" "$work/runtime"
cp -- "$1/install/share/tamoro/"* "$start/"
sed -i -e "s|^lastfile=|lastfile=$start/Vexla|" -e 's|^course=|course=vexla|' \
  -e 's|^lastuser=|lastuser=bench|' -e 's|^user1=|user1=bench|' -e 's|^usercount=1|usercount=2|' \
  "$start/ZANPEL.INI"
export XDG_RUNTIME_DIR=$work/runtime
chmod 700 "$XDG_RUNTIME_DIR"

run_pinned() {
  if [ -n "${BENCH_CPUS:-}" ]; then taskset -c "$BENCH_CPUS" "$@"; else "$@"; fi
}

# With BENCH_SESSION_BUS=1, starts a private session bus for the programs
# whose runtime directory is $1 and sets `bus_address` to its address;
# otherwise sets it empty. The bus ends with the benchmark.
start_session_bus() {
  bus_address=
  [ "${BENCH_SESSION_BUS:-0}" = 1 ] || return 0
  run_pinned dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$1/bus.address" 4>"$1/bus.pid" >/dev/null
  bus_pids+=("$(cat "$1/bus.pid")")
  bus_address=$(cat "$1/bus.address")
}
