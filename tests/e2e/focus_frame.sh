#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A command button that has the keyboard focus shows the bright focus frame of the other
# controls, read from a screenshot's pixels: the frame a pixel inside the button's edge is in
# the focus colour, and the button shows none of it without the focus.
source "$(dirname "$0")/session.sh"

readonly focus_colour="#FFD700"  # ui::kFocusColour

# How many pixels of the focus colour lie on the frame one pixel inside the control's rectangle
# in a screenshot of the window's client area.
frame_pixels() {  # window id, layout id, control, screenshot file
  import -window "$1" "$artifacts/$4"
  read -r x y width height <<<"$(place "$2" "$3" rect)"
  convert "$artifacts/$4" -crop "$((width - 2))x$((height - 2))+$((x + 1))+$((y + 1))" +repage \
    -fill black -draw "rectangle 1,1 $((width - 4)),$((height - 4))" txt:- |
    grep -ci "$focus_colour" || true
}

start_session
w="$(open_editor "$launcher" team)"
read -r _ _ width height <<<"$(place team Command1 rect)"
perimeter=$((2 * (width - 2) + 2 * (height - 2) - 4))

# The Load leaves the focus in the house list: "New Name" shows no frame.
before="$(frame_pixels "$w" team Command1 unfocused.png)"
[ "$before" = 0 ] || fail "New Name without the focus shows $before pixels of the focus colour"

# Three Tabs: the name box, the line box, "New Name".
keys Tab Tab Tab
# Ctrl+C there copies the line, still empty, and not a box's text: the focus is on the button.
expect_copy "Ctrl+C on New Name" ""
for _ in $(seq 100); do
  after="$(frame_pixels "$w" team Command1 focused.png)"
  [ "$after" = "$perimeter" ] && break
  sleep 0.05
done
[ "$after" = "$perimeter" ] ||
  fail "the focused New Name shows $after of its frame's $perimeter pixels in the focus colour"
echo "PASS"
