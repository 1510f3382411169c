#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The launcher shows each editor once and brings it to the front when pressed again; the
# editors stay when the launcher closes, and the program ends with its last window.
source "$(dirname "$0")/session.sh"

start_desktop
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"
screenshot "$launcher" launcher.png

click launcher "$launcher" Command1
trigger="$(wait_window 'Selundra')"
screenshot "$trigger" trigger-loaded.png
[ "$(window_count 'Selundra')" = 1 ] || fail "expected one trigger window"

# The trigger window lies over the launcher; bring the launcher forward and press again.
front "$launcher"
click launcher "$launcher" Command1
until_true "the second press did not bring the trigger window to the front" \
  sh -c "[ \"\$(xdotool getactivewindow)\" = $trigger ]"
[ "$(window_count 'Selundra')" = 1 ] || fail "the second press made a second trigger window"
[ "$(windows_named 'Selundra')" = "$trigger" ] || fail "the second press replaced the trigger window"

front "$launcher"
click launcher "$launcher" Command2
team="$(wait_window 'Korvane')"
screenshot "$team" team-loaded.png
[ "$(window_count 'Selundra')" = 1 ] || fail "the trigger window went when the team window came"
[ "$(window_count 'Program Menu')" = 1 ] || fail "the launcher went when the team window came"

close_window "$launcher"
until_true "the launcher did not close" sh -c "[ -z \"\$(xdotool search --onlyvisible --name 'Program Menu')\" ]"
program_running || fail "the program ended when the launcher closed"
[ "$(windows_named 'Selundra')" = "$trigger" ] || fail "the trigger window went with the launcher"
[ "$(windows_named 'Korvane')" = "$team" ] || fail "the team window went with the launcher"

close_window "$trigger"
until_true "the trigger window did not close" sh -c "[ -z \"\$(xdotool search --onlyvisible --name Selundra)\" ]"
program_running || fail "the program ended while the team window was open"
close_window "$team"
until_true "the team window did not close" sh -c "[ -z \"\$(xdotool search --onlyvisible --name Korvane)\" ]"
wait_program_end
echo "PASS"
