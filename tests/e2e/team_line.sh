#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A team line with a unit class (the pointer over the count box arms the entry) and a mission
# with a typed argument, composed with real input and copied through the clipboard.
source "$(dirname "$0")/session.sh"

start_desktop
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"
click launcher "$launcher" Command2
w="$(wait_window 'Korvane')"
front "$w"

click team "$w" Command2
click team "$w" Command4
choose team "$w" Combo18 Grenadier
pointer_over team "$w" Text8
type_into team "$w" Text8 5
click team "$w" Command4
choose team "$w" Combo24 "Move to waypoint"
click team "$w" Command3
type_into team "$w" Text9 2
click team "$w" Command7
expect_copied_line team "$w" "Name=1,4,0,0,5,6,7,1,E2:5,1,3:2"
screenshot "$w" team.png
echo "PASS"
