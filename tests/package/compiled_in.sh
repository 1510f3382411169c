#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The code of others that ra-line-check carries, three ways: the list its --version prints,
# the notices that come with it (THIRD-PARTY.txt of the Windows zip, or debian/copyright),
# and what the linked program holds, seen in its symbols. All three must name the same parts.
# Usage: compiled_in.sh NM PROGRAM NOTICES|- COPYRIGHT|- [RUNNER...]
#   RUNNER runs the program (wine for the Windows one).
set -euo pipefail
nm="$1" program="$2" notices="$3" copyright="$4"
shift 4
fail() { echo "FAIL: $*" >&2; exit 1; }

# part | how its code shows in the program's defined symbols (grep -E on nm -C)
probes=(
  "CLI11| CLI::"
  "nlohmann-json| nlohmann::"
  "winpthreads| T pthread_mutex_lock$"
  "GCC runtime libraries| T __gxx_personality_(v0|seh0)$"
)
symbols="$("$nm" -C --defined-only "$program")"
linked=()
for row in "${probes[@]}"; do
  if grep -qE -- "${row#*|}" <<<"$symbols"; then linked+=("${row%%|*}"); fi
done
[ ${#linked[@]} -gt 0 ] || fail "no part of others found in $program: are its symbols stripped?"

# "  NAME VERSION (LICENCE)" lines after "Compiled in:".
version="$("$@" "$program" --version | tr -d '\r')"
entry='^  (.+) [^ ]+ \((.+)\)$'
listed=()
while IFS= read -r line; do
  [[ $line =~ $entry ]] || fail "--version line without version and licence: $line"
  listed+=("${BASH_REMATCH[1]}")
done < <(sed -n '/^Compiled in:$/,$p' <<<"$version" | tail -n +2)
[ "${listed[*]}" = "${linked[*]}" ] ||
  fail "--version names '${listed[*]}', the program holds code of '${linked[*]}'"

if [ "$notices" != - ]; then
  # Each notice begins after a rule of "=" with its part's name.
  mapfile -t heads < <(tr -d '\r' <"$notices" | awk 'rule && NF { print; rule = 0 } /^=+$/ { rule = 1 }')
  [ ${#heads[@]} = ${#linked[@]} ] || fail "$notices has ${#heads[@]} notices for ${#linked[@]} parts"
  for i in "${!linked[@]}"; do
    [[ ${heads[$i]} == "${linked[$i]}"[\ ,]* ]] ||
      fail "$notices: notice $((i + 1)) is of '${heads[$i]}', not of ${linked[$i]}"
  done
fi
if [ "$copyright" != - ]; then
  for part in "${linked[@]}"; do
    grep -qF "carries code of $part" "$copyright" || fail "$copyright has no stanza for $part"
  done
fi
echo "PASS: ${linked[*]}"
