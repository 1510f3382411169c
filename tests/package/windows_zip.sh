#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# Packs the Windows zip and checks it as its users find it: the program, COPYING.txt,
# README.txt and THIRD-PARTY.txt, every text file with CRLF line ends and no bare LF, and
# THIRD-PARTY.txt's notices for the very parts that the program carries (compiled_in.sh).
# Usage: windows_zip.sh CMAKE BUILD_DIR ZIP NM UNSTRIPPED_PROGRAM [RUNNER...]
set -euo pipefail
cmake="$1" build="$2" zip="$3" nm="$4" program="$5"
shift 5
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --build "$build" --target windows-zip >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$cmake" -E tar xf "$zip")
folder="$work/$(basename "$zip" .zip)"
for name in ra-line-check.exe COPYING.txt README.txt THIRD-PARTY.txt; do
  [ -f "$folder/$name" ] || fail "the zip lacks $name"
done
[ "$(find "$folder" -type f | wc -l)" = 4 ] || fail "the zip holds more: $(find "$folder" -type f)"
for text in "$folder"/*.txt; do
  lines="$(tr -cd '\n' <"$text" | wc -c)"
  crlf="$(grep -c $'\r$' "$text" || true)"
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] ||
    fail "$(basename "$text"): $crlf of $lines lines end in CRLF"
done
"$(dirname "$0")/compiled_in.sh" "$nm" "$program" "$folder/THIRD-PARTY.txt" - "$@"
