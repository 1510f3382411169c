#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The option groups with real keys: Tab and Shift+Tab enter a group at its checked option and
# leave it in one step, an arrow key moves the check and keeps the focus on it, so repeated
# arrows walk the group, Space on the checked option keeps the line, and Ctrl+C on an option
# copies the line.
source "$(dirname "$0")/session.sh"

# The trigger line of a control mode with every other cell at its default.
mode_line() {  # name, event control, action control
  echo "$1=0,0,$2,$3,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1"
}

start_session
t="$(open_editor "$launcher" trigger)"

# A mode clicked, four Tabs from the line box into the group, two Downs: each Down chooses the
# next mode, and the focus stays on it, so Ctrl+C there copies the line.
click trigger "$t" Option1
keys Tab Tab Tab Tab Down Down
expect_copy "two Downs from Option1" "$(mode_line Name 1 0)"

# With a name applied, four Tabs from the line box land on the checked mode, and Space there
# keeps the line; the next Down goes on from the checked mode.
type_into trigger "$t" Text1 Raid
click trigger "$t" Command1
expect_copy "the name applied" "$(mode_line Raid 1 0)"
keys Tab Tab Tab Tab space
expect_copy "Space on the checked mode" "$(mode_line Raid 1 0)"
keys Down
expect_copy "Down from the checked mode" "$(mode_line Name 3 0)"

# All seven modes one by one, in the group's order, and round its end to the first.
click trigger "$t" Option1
keys Tab Tab Tab Tab
expect_copy "Option1 by Tab" "$(mode_line Name 0 0)"
for mode in "0 1" "1 0" "3 0" "2 1" "2 0" "1 1" "0 0"; do
  keys Down
  read -r event action <<<"$mode"
  expect_copy "the next mode by Down ($mode)" "$(mode_line Name "$event" "$action")"
done
keys Up
expect_copy "Up round the first mode" "$(mode_line Name 1 1)"
screenshot "$t" modes.png

# The team window's creation modes alike: into the group backwards from the line box.
w="$(open_editor "$launcher" team)"
click team "$w" Option1
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down Down
expect_copy "two Downs from Create" "=1,16,0,0,5,6,7,1,A:A,0"
# Tab leaves the group for the flag box after it; Shift+Tab comes back to the checked mode,
# where Space keeps the ticked flag; "Add" then adds it.
keys Tab space shift+Tab space Tab Tab Return
expect_copy "the flag kept by Space on the checked mode" "=1,20,0,0,5,6,7,1,A:A,0"

# "Copy line", the last entry of the line box's context menu, copies the whole line although
# nothing of it is selected.
click team "$w" Text2
xdotool key End
clipboard_taken
shown="$(xdotool search --onlyvisible --class ra-line-composer | wc -l)"
read -r x y <<<"$(place team Text2)"
xdotool mousemove --window "$w" "$x" "$y" click 3
until_true "no context menu" sh -c \
  "[ \"\$(xdotool search --onlyvisible --class ra-line-composer | wc -l)\" -gt $shown ]"
keys Up Return
expect_clipboard "Copy line" "=1,20,0,0,5,6,7,1,A:A,0"
echo "PASS"
