#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The controls as a user meets them with a real mouse and keyboard: the parameter box that
# "Add" reads is the one the user sees, a control mode chosen with an arrow key keeps the focus
# on its option, where Ctrl+C copies the line, an option takes a click at its centre, the wheel leaves an unfocused combo
# alone, and Return presses the focused button.
source "$(dirname "$0")/session.sh"

start_desktop
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"
click launcher "$launcher" Command1
t="$(wait_window 'Selundra')"
front "$t"

# The box of "1. Parameter" comes to the top of the boxes that share its place.
click trigger "$t" Option1
choose trigger "$t" Combo4 "Drop zone flare (waypoint)"
click trigger "$t" Command6
click trigger "$t" Command8
type_into trigger "$t" Text3 4
screenshot "$t" parameter.png
click trigger "$t" Command7
expect_copied_line trigger "$t" "Name=0,0,0,0,0,-1,-1,0,-1,-1,8,4,-1,-1,0,-1,-1,-1"

# A control mode chosen with the arrow keys: Ctrl+C on the option copies the handler's line.
# (Option1 is the chosen mode already; choosing it again changes nothing.)
click trigger "$t" Option2
keys Tab Tab Tab Tab Down
expect_copy "trigger mode by arrow key" "Name=0,0,1,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1"

front "$launcher"
click launcher "$launcher" Command2
w="$(wait_window 'Korvane')"
front "$w"
click team "$w" Option1
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down
expect_copy "team mode by arrow key" "=1,8,0,0,5,6,7,1,A:A,0"

# "Create instant" takes a click at the centre of its rectangle, away from its caption.
click team "$w" Option1
click team "$w" Option2
expect_copied_line team "$w" "=1,8,0,0,5,6,7,1,A:A,0"

# A wheel notch over the house list, which does not have the focus, changes no row.
click team "$w" Command2
read -r x y <<<"$(place team Combo1)"
xdotool mousemove --window "$w" "$x" "$y"
xdotool click 5
click team "$w" Add1
expect_copied_line team "$w" "Name=0,4,0,0,5,6,7,1,A:A,0"

# Return on the focused "New Name" presses it.
click team "$w" Command2
keys Tab Return
expect_copy "Return on New Name" " Team Name =1,4,0,0,5,6,7,1,A:A,0"
echo "PASS"
