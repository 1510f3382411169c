#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A team line with one unit class, one numeric value and one mission, composed with the
# keyboard alone (the pointer rests outside the windows, so it never crosses a box): tabbing
# into a box arms its entry as the pointer would, and Return presses the focused button.
source "$(dirname "$0")/session.sh"

tabs() { for _ in $(seq "$1"); do keys Tab; done; }
back() { for _ in $(seq "$1"); do keys shift+Tab; done; }

start_desktop
xdotool mousemove 1023 767
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"
front "$launcher"
keys Tab Return
w="$(wait_window 'Korvane')"
front "$w"

# The Load leaves the focus in the house list; "Infantery" lies 12 stops further (the hover
# strips, black on black, are no stops).
tabs 12
keys Return
# Back in the line box: the unit list, then the count box, armed by the Tab into it.
tabs 5
keys Down
tabs 10
xdotool type -- 5
back 4
keys Return
# "Max. On field" opens its box; Tab into it arms the entry.
tabs 14
keys Return
tabs 15
xdotool type -- 9
back 1
keys Return
# The mission list, "Insert Command", the argument box and "Add".
tabs 7
keys Down Down Down
back 3
keys Return
tabs 15
xdotool type -- 2
back 10
keys Return
expect_copy "keyboard-only team line" "=1,4,0,0,9,6,7,1,E2:5,1,3:2"
screenshot "$w" keyboard.png
echo "PASS"
