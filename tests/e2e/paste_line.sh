#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A line copied from a scenario file (CRLF and all) pasted into its editor with a real Ctrl+V
# through the X clipboard, one of its numbers changed by typing in the line box and Return,
# a next step composed with the controls, and the result copied back with Ctrl+C.
source "$(dirname "$0")/session.sh"

start_session
w="$(open_editor "$launcher" team)"

# After a handler the line box holds the focus with its whole text selected.
click team "$w" Command2
printf '  Raiders=2,12,0,0,5,6,7,1,E2:5,1,3:3\r\n' | xclip -selection clipboard
until_true "xclip did not take the clipboard" \
  sh -c '[ "$(xclip -o -selection clipboard 2>/dev/null)" = "$(printf "  Raiders=2,12,0,0,5,6,7,1,E2:5,1,3:3\r")" ]'
xdotool key ctrl+v
expect_copy "the pasted line" "Raiders=2,12,0,0,5,6,7,1,E2:5,1,3:3"

# The Grenadiers' count, 5, becomes 8: typed into the line box and taken with Return.
click team "$w" Text2
xdotool key End
keys Left Left Left Left Left Left BackSpace 8 Return
expect_copy "the line taken with Return" "Raiders=2,12,0,0,5,6,7,1,E2:8,1,3:3"

# The next mission goes behind the last one.
choose team "$w" Combo24 "Guard area (1/10th min)"
click team "$w" Command3
type_into team "$w" Text9 9
click team "$w" Command7
expect_copied_line team "$w" "Raiders=2,12,0,0,5,6,7,1,E2:8,2,3:3,5:9"
screenshot "$w" team.png
echo "PASS"
