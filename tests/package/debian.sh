#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# debian/ names the identity that CMakeLists.txt sets: the changelog's newest entry is this
# version (with a Debian revision) of this release date, and the address, homepage and
# repository are the same everywhere. dpkg-parsechangelog reads the changelog as dpkg does.
# Usage: debian.sh DEBIAN_DIR VERSION RELEASE_DATE HOMEPAGE BUG_ADDRESS
set -euo pipefail
debian="$1" version="$2" date="$3" homepage="$4" address="$5"
fail() { echo "FAIL: $*" >&2; exit 1; }

changelog="$debian/changelog"
top="$(dpkg-parsechangelog -l "$changelog" -S Version)"
[[ $top =~ ^${version//./\\.}-[0-9]+$ ]] ||
  fail "$changelog begins with version $top, not $version with a Debian revision"
entry_date="$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)"
[ "$entry_date" = "$date" ] || fail "$changelog's newest entry is of $entry_date, not $date"

# file | what it must hold, as grep -F reads it
checks=(
  "changelog| -- Red Alert line composer authors <$address>  "
  "control|Maintainer: Red Alert line composer authors <$address>"
  "control|Homepage: $homepage"
  "control|Vcs-Browser: $homepage"
  "control|Vcs-Git: $homepage.git"
  "copyright|Upstream-Contact: Red Alert line composer authors <$address>"
  "copyright|Source: $homepage"
  "upstream/metadata|Bug-Database: $homepage/issues"
  "upstream/metadata|Repository: $homepage.git"
  "watch|$homepage/tags"
)
for row in "${checks[@]}"; do
  file="$debian/${row%%|*}"
  grep -qF -- "${row#*|}" "$file" || fail "$file lacks: ${row#*|}"
done
echo "PASS"
