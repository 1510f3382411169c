#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A distributor's identity, set only on CMake's command line, reaches every file that names
# it: a scratch configure with another version, date, id, homepage and address; the files
# that the install configures (man pages, menu entry, metadata) under a prefix of its own;
# ra-line-check's --version; and the address in the editors' captions.
# Usage: identity.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir="$1"
scratch="$2"
version=9.8.7 date=2031-02-03 id=io.github.someone.composer
homepage=https://someone.example.net/composer address=word-of-faults@someone.example.net

fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$scratch"
cmake -S "$source_dir" -B "$scratch" -DBUILD_TESTING=OFF -DRA_VERSION=$version \
  -DRA_RELEASE_DATE=$date -DRA_APP_ID=$id -DRA_HOMEPAGE=$homepage -DRA_BUG_ADDRESS=$address \
  >/dev/null
cmake --build "$scratch" -j 4 --target ra-line-check ra_trigger ra_team >/dev/null
prefix="$scratch/prefix"
cmake --install "$scratch" --component identity --prefix "$prefix" >/dev/null

# file | what it must hold, as grep -F reads it (one check a row)
roff_address="${address//-/\\-}"
roff_pictures="${prefix//-/\\-}/share/ra\\-line\\-composer/"
checks=(
  "share/man/man1/ra-line-composer.1|.TH RA-LINE-COMPOSER 1 $date \"ra-line-composer $version\""
  "share/man/man1/ra-line-composer.1|<$roff_address>"
  "share/man/man1/ra-line-composer.1|.IR $roff_pictures ,"
  "share/man/man1/ra-line-check.1|.TH RA-LINE-CHECK 1 $date \"ra-line-composer $version\""
  "share/applications/$id.desktop|Path=$prefix/share/ra-line-composer"
  "share/applications/$id.desktop|StartupWMClass=ra-line-composer"
  "share/metainfo/$id.metainfo.xml|<id>$id</id>"
  "share/metainfo/$id.metainfo.xml|<launchable type=\"desktop-id\">$id.desktop</launchable>"
  "share/metainfo/$id.metainfo.xml|<release version=\"$version\" date=\"$date\"/>"
  "share/metainfo/$id.metainfo.xml|<url type=\"homepage\">$homepage</url>"
  "share/metainfo/$id.metainfo.xml|<url type=\"bugtracker\">$homepage/issues</url>"
)
for row in "${checks[@]}"; do
  file="$prefix/${row%%|*}"
  [ -f "$file" ] || fail "no $file"
  grep -qF -- "${row#*|}" "$file" || fail "$file lacks: ${row#*|}"
done
# Nothing of the project's own identity is left in them.
defaults="$(sed -n 's/^set(RA_\(APP_ID\|BUG_ADDRESS\|HOMEPAGE\) \([^ ]*\) .*/\2/p' \
  "$source_dir/CMakeLists.txt")"
[ "$(echo "$defaults" | wc -l)" = 3 ] || fail "CMakeLists.txt does not set the three names"
while read -r name; do
  if grep -rlF -- "$name" "$prefix"; then fail "the files above still name $name"; fi
done <<<"$defaults"

[ "$(head -1 < <("$scratch/bin/ra-line-check" --version))" = "ra-line-check $version" ] ||
  fail "ra-line-check --version: $("$scratch/bin/ra-line-check" --version | head -1)"
# The captions are composed at run time from the address; both editors' code holds it.
for library in trigger team; do
  objects="$(find "$scratch/src/$library" -name '*.o')"
  # shellcheck disable=SC2086  # one argument a file
  grep -qaF -- "$address" $objects || fail "the $library editor's code lacks $address"
done
echo "PASS"
