#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The program as a screen reader meets it: a session bus with the AT-SPI registry, the program
# with Qt's accessibility bridge on, and an AT-SPI client (atspi_client.py, pyatspi) that walks
# each window's tree and follows the focus while a trigger line is composed with the keys alone.
source "$(dirname "$0")/session.sh"

client="$(dirname "$0")/atspi_client.py"
for tool in /usr/bin/python3 dbus-launch /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing: run scripts/install-deps"

a11y_pids=()
trap 'for pid in "${a11y_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; cleanup' EXIT
atspi() { /usr/bin/python3 "$client" "$@" || fail "atspi $*"; }

start_desktop
# A session bus of the test's own, and the accessibility bus with its registry on it.
eval "$(dbus-launch --sh-syntax)"
a11y_pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
a11y_pids+=("$!")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
/usr/bin/python3 "$client" listen "$artifacts/events.log" &
a11y_pids+=("$!")
until_true "the event listener did not start" grep -qs listening "$artifacts/events.log"

xdotool mousemove 1023 767
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"
front "$launcher"
atspi dump 'Program Menu Ver 1.2' >"$artifacts/launcher.tree"
grep -q '^frame | Program Menu Ver 1.2 | Launcher: opens the trigger editor and the team editor |' \
  "$artifacts/launcher.tree" || fail "the launcher is not a described frame"

# The trigger editor, opened from the keyboard; the Load leaves the focus in the house list.
atspi tab-to 'Trigger editor'
keys Return
w="$(wait_window 'Selundra')"
front "$w"
atspi dump Selundra >"$artifacts/trigger.tree"
expect_line() {  # file, pattern: a line of the dumped tree
  grep -qE "$2" "$1" || fail "no line matching '$2' in $1"
}
t="$artifacts/trigger.tree"
expect_line "$t" '^frame \| Ver 1.2 of Selundra .* \| Trigger editor: composes one \[Trigs\] line \|'
expect_line "$t" '^  status bar \| 0 / 127  No line yet\. \|'
expect_line "$t" '^  combo box \| Country Applied \| .*showing'
expect_line "$t" '^    text \| Country Applied \| .* \| text=Spain$'
expect_line "$t" '^  text \| Trigger line \| 0 / 127  No line yet\. \|'
expect_line "$t" '^  push button \| 1\. Parameter \| Opens a typed value for parameter 1 '
grep -qE 'hover strip|^  filler' "$t" && fail "decoration in the trigger window's tree"

# An arrow key in the house list: the value changes, the name stays, AT-SPI hears of it.
keys Down
atspi focused | grep -qx 'text | Country Applied |  | text=Greece' || fail "Down in the house list: $(atspi focused)"
# Orca speaks the new text of the focused edit part.
until_true "no text change for the row picked with Down" \
  grep -qE '^object:text-changed:insert \| text \| Country Applied \| .*\| Greece$' "$artifacts/events.log"

# A control mode: the line box takes the focus with the verdict and what appeared.
atspi tab-to 'Trigger 1 -> Action1'
keys space
atspi expect-verdict Selundra 'Trigger line' 'Now shown: 1. Triggered By, Insert event 1, 1. Action, Insert action 1.'
until_true "the line box's description change was not signalled" \
  grep -qE '^object:property-change:accessible-description \| text \| Trigger line \| [0-9]+ / 127' "$artifacts/events.log"

# "Entered By" with no house yet: the game never fires it, and the house picker appears.
atspi tab-to '1. Triggered By'
atspi down-to 'Entered By'
atspi tab-to 'Insert event 1'
keys Return
atspi expect-verdict Selundra 'Trigger line' "Warning: 'Entered By' has house -1" 'Now shown: ' 'house' 'Add the parameter'
atspi dump Selundra >"$artifacts/trigger-after-insert.tree"
picker="$(grep -oE '^  combo box \| Paremeter [0-9] house' "$artifacts/trigger-after-insert.tree" | head -1 | sed 's/^  combo box | //')"
[ -n "$picker" ] || fail "no house picker named by its parameter after Insert"
atspi tab-to "$picker"
atspi down-to Greece
atspi tab-to 'Add the parameter'
keys Return
atspi expect-verdict Selundra 'Trigger line' '/ 127  '
atspi focused | grep -q "has house -1" && fail "the verdict of the house -1 stayed after Add: $(atspi focused)"
expect_copy "line composed by keys" "Name=0,0,0,0,1,-1,1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1"

# The team editor's tree.
front "$launcher"
atspi tab-to 'Team editor'
keys Return
team="$(wait_window 'Korvane')"
front "$team"
atspi dump Korvane >"$artifacts/team.tree"
t="$artifacts/team.tree"
expect_line "$t" '^frame \| Ver 1.2 of Korvane .* \| Team editor: composes one \[TeamTypes\] line \|'
expect_line "$t" '^  status bar \| 0 / 127  No line yet\. \|'
expect_line "$t" '^  push button \| Add the flags \|'
expect_line "$t" '^  combo box \| Insert Command \|'
grep -qE 'hover strip|^  filler' "$t" && fail "decoration in the team window's tree"

# A creation mode shows the three flag boxes: the line box names them with the verdict.
# (Tab enters the option group at one option; Space chooses it.)
atspi tab-to 'Basic Team Creation'
keys space
atspi expect-verdict Korvane 'Team line' 'Now shown: Evade other units, Passive team, Autocreate team.'
atspi tab-to 'Autocreate team'
keys space
atspi tab-to 'Add the flags'
keys Return
atspi expect-verdict Korvane 'Team line' '/ 127  '
expect_clean_log
echo "PASS"
