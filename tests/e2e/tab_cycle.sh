#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A whole Tab cycle of each editor, from the line box round to it again, with Ctrl+C on every
# stop: a button, an option or a check box copies the line, a box copies the text that Tab
# selected in it, and no stop is one of the hover strips, black on black, whose Ctrl+C would
# copy their design text "Text6", nor does a click give them the focus. The option group is one
# stop, at its checked option.
source "$(dirname "$0")/session.sh"

# Tabs once for each expected copy, in order; "line" stands for the window's line.
walk() {  # what, line, expected copy...
  local what="$1" line="$2" stop=0 expected
  shift 2
  for expected in "$@"; do
    stop=$((stop + 1))
    [ "$expected" = line ] && expected="$line"
    keys Tab
    expect_copy "$what, stop $stop" "$expected"
  done
}

start_session
t="$(open_editor "$launcher" trigger)"
click trigger "$t" Option1
type_into trigger "$t" Text1 Raid
click trigger "$t" Command1
# From the line box: New Name, Clear trigger, Country Applied, the mode, the first event row,
# the first action row, the three parameter buttons, Repeat and its box, the house, the name,
# and the line box again.
walk "trigger window" "Raid=0,0,0,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1" \
  line line line line "No Event" line line "No action" line line line line 0 Spain Raid line
# A click on a hover strip takes no focus either: Ctrl+A and Ctrl+C still select and copy in
# the line box, where the cycle ended, not the strip's "Text6".
click trigger "$t" Text6
click trigger "$t" Text7
xdotool key ctrl+a
expect_copy "trigger window, after clicks on the strips" \
  "Raid=0,0,0,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1"

w="$(open_editor "$launcher" team)"
click team "$w" Option2
type_into team "$w" Text1 Raid
click team "$w" Command1
# From the line box: New Name, Clear team, the first flag, Country Applied, Insert Command, the
# two parameter buttons, the mission list, the second flag, the two parameter boxes, the four
# unit classes, the three numeric buttons, the mode, the third flag and its Add, the house, the
# name, and the line box again.
walk "team window" "Raid=1,8,0,0,5,6,7,1,A:A,0" \
  line line line line line line line Attack line \
  "The 3. parameter is not known yet" "The 4. parameter is not known yet" \
  line line line line line line line line line line Spain Raid line
click team "$w" Text7
click team "$w" Text6
xdotool key ctrl+a
expect_copy "team window, after clicks on the strips" "Raid=1,8,0,0,5,6,7,1,A:A,0"
echo "PASS"
