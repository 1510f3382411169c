#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The worked trigger example, composed with real clicks, picks and typing, and copied from the
# line box through the clipboard.
source "$(dirname "$0")/session.sh"

start_desktop
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"
click launcher "$launcher" Command1
w="$(wait_window 'Selundra')"
front "$w"

click trigger "$w" Option1
choose trigger "$w" Combo2 "Entered By"
click trigger "$w" Command3
choose trigger "$w" Combo11 Greece
click trigger "$w" Command7
choose trigger "$w" Combo4 "Destroy trigger"
click trigger "$w" Command6
type_into trigger "$w" Text4 0
click trigger "$w" Command7
expect_copied_line trigger "$w" "Name=0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,-1"
screenshot "$w" trigger.png
echo "PASS"
