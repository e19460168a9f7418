#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The software-centre metadata and the desktop entry pass their validators
# without a single remark, and the metainfo's newest release and the
# package's changelog carry the project's version.
# Usage: metadata_test.sh METAINFO DESKTOP_ENTRY CHANGELOG VERSION
set -eu
metainfo=$1 desktop=$2 changelog=$3 version=$4
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli: $report"
case $report in *"Validation was successful."*) ;; *) fail "appstreamcli: $report" ;; esac

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "metainfo release $release, project version $version"
package=$(sed -n '1s/^tamoro (\([^)]*\)).*/\1/p' "$changelog")
[ "$package" = "$version" ] || fail "debian/changelog version $package, project version $version"
exit $status
