#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A click that the X server delivers in the same batch as the window manager's close: the
# program is stopped, the team window closed through the window manager and "Clear team"
# clicked where it was, then the program goes on. Run on the program built with the sanitizers:
# the closed window takes no input, nothing touches its model, the other windows go on.
source "$(dirname "$0")/session.sh"

start_desktop
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"
click launcher "$launcher" Command2
team="$(wait_window 'Korvane')"
front "$team"
read -r x y <<<"$(screen_place team "$team" Command2)"
xdotool mousemove "$x" "$y"

kill -STOP "$program_pid"
xdotool key alt+F4
# The window manager sends its close request to the stopped program; the click comes after it.
sleep 0.5
xdotool click 1
xdotool key --window "$team" space 2>/dev/null || true
kill -CONT "$program_pid"

team_closed() { [ -z "$(windows_named Korvane)" ]; }
until_true "the team window did not close" sh -c "$(declare -f windows_named team_closed); team_closed || grep -q ERROR: '$work/program.log'"
expect_clean_log
team_closed || fail "the team window did not close"
expect_answering "$launcher"

# The launcher still works: the team editor opens afresh.
front "$launcher"
click launcher "$launcher" Command2
team="$(wait_window 'Korvane')"
expect_clean_log
expect_answering "$team"
echo "PASS"
