#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of Tamoro from the working tree and checks it:
#   1. the version of the top project() call and of debian/changelog agree;
#   2. dpkg-buildpackage -us -uc -b in a copy of the tree under
#      build-package/, the tests running during the build, gives
#      build-package/tamoro_<version>_<arch>.deb (and its -dbgsym);
#   3. lintian reports no error and no warning (info tags are shown);
#   4. with --clean-install DIR: scripts/clean_install.sh installs the
#      package on a clean Debian 12 in DIR, starts `tamoro` there and
#      removes the package again (see that script).
# Usage: scripts/package.sh [--clean-install DIR]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
clean_root=
case ${1:-} in
  --clean-install) clean_root=${2:?--clean-install needs a directory} ;;
  "") ;;
  *) echo "usage: $0 [--clean-install DIR]" >&2; exit 2 ;;
esac
bash scripts/setup.sh package

version=$(sed -n 's/^project(Tamoro VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
package_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [ -z "$version" ] || [ "$version" != "$package_version" ]; then
  echo "project() has version '$version' but debian/changelog '$package_version'" >&2
  exit 1
fi

out=$repo/build-package
rm -rf -- "$out"
mkdir -p -- "$out/tamoro-$version"
# The tracked and the new files of the working tree, as they are now.
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -c -f - 2>/dev/null | tar -x -C "$out/tamoro-$version"
(cd "$out/tamoro-$version" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 ||
  { tail -n 40 "$out/build.log" >&2; echo "dpkg-buildpackage failed; see $out/build.log" >&2; exit 1; }

arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=$out/tamoro_${version}_${arch}.deb
echo "Built $deb"
lintian --fail-on error,warning --display-info "$out/tamoro_${version}_${arch}.changes"
echo "lintian: no error, no warning"

if [ -n "$clean_root" ]; then
  bash scripts/clean_install.sh "$deb" "$clean_root"
fi
