#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The program's command line, on a terminal without a display: --help and --version answer,
# everything else is refused with status 2 before any window is attempted.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
program="$1"
version="$2"

# arguments | exit status | what standard output holds (grep -E) | what standard error holds
cases=(
  "--version|0|^ra-line-composer ${version//./\\.}\$|^\$"
  "-v|0|^ra-line-composer ${version//./\\.}\$|^\$"
  "--help|0|--version|^\$"
  "-h|0|Usage: .*ra-line-composer|^\$"
  "--bogus|2|^\$|Unknown option 'bogus'"
  "-platform offscreen|2|^\$|Unknown option 'platform'"
  "--help-all|2|^\$|Unknown option 'help-all'"
  "scenario.ini|2|^\$|takes no arguments, but was given 'scenario.ini'"
  "--help scenario.ini|2|^\$|takes no arguments"
  # What the command line gave reaches the terminal escaped.
  $'--x\e[31m\xc2\x9b'"|2|^\$|Unknown option 'x\\\\x1B\\[31m\\\\xC2\\\\x9B'"
  $'a\e]0;title\a.ini'"|2|^\$|was given 'a\\\\x1B]0;title\\\\x07\\.ini'"
  "|1|^\$|no display"
)

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r args status out err <<<"$row"
  # shellcheck disable=SC2086  # the arguments are split on blanks on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args >stdout.txt 2>stderr.txt
  got=$?
  if [ "$got" != "$status" ]; then
    echo "'$args': exit status $got, expected $status"; failed=1
  fi
  if ! grep -Eq -- "$out" <(cat stdout.txt; [ -s stdout.txt ] || echo); then
    echo "'$args': standard output does not match '$out':"; cat stdout.txt; failed=1
  fi
  if ! grep -Eq -- "$err" <(cat stderr.txt; [ -s stderr.txt ] || echo); then
    echo "'$args': standard error does not match '$err':"; cat stderr.txt; failed=1
  fi
done
rm -f stdout.txt stderr.txt
exit "$failed"
