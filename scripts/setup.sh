#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs every Debian 12 package Tamoro needs to build, run and test;
# with the argument "package", also those that build and check the Debian
# package (scripts/package.sh). Safe to run again: it only calls apt-get
# when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-translations-l10n libqt6svg6
  libasound2-dev libsndfile1-dev libsqlite3-dev libxcb1-dev libxcb-xtest0-dev libfontconfig-dev libxkbcommon-dev
  fonts-ipafont-gothic mecab-ipadic python3
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-apps x11-xkb-utils xdotool openbox mutter dbus weston libweston-10-dev qt6-wayland
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  ibus ibus-anthy fcitx5 fcitx5-anthy fcitx5-frontend-qt6
  appstream desktop-file-utils man-db reuse locales
)
if [ "${1:-}" = package ]; then
  packages+=(debhelper dpkg-dev fakeroot lintian debootstrap)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# shellcheck source=scripts/apt_get.sh
source "$(dirname "${BASH_SOURCE[0]}")/apt_get.sh"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
