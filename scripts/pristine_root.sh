# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# make_pristine_root DIR: makes DIR/pristine, a minimal Debian 12 by
# debootstrap, unless an earlier run left a whole one there (it is built in
# DIR/pristine.part and renamed only when complete); debootstrap's output
# goes to DIR/debootstrap.log, whose end is shown when it fails.
# Sourced by scripts/clean_install.sh and scripts/clean_clone.sh.
make_pristine_root() {
  local dir=$1
  [ -x "$dir/pristine/usr/bin/apt-get" ] && return 0
  rm -rf -- "$dir/pristine.part"
  debootstrap --variant=minbase bookworm "$dir/pristine.part" >"$dir/debootstrap.log" 2>&1 ||
    { tail -n 20 "$dir/debootstrap.log" >&2; return 1; }
  mv -- "$dir/pristine.part" "$dir/pristine"
}
