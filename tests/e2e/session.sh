# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The shared steps of the end-to-end tests, sourced by each of them: a private X screen with a
# window manager, the program on it, and a person's hands on mouse and keyboard (xdotool). The
# tests find a control's place from the layout tables through e2e-place, never from pixels
# written here. CTest sets RA_PROGRAM, RA_PLACE, RA_PING, RA_ARTIFACTS and RA_PICTURES.
set -euo pipefail

: "${RA_PROGRAM:?}" "${RA_PLACE:?}" "${RA_PING:?}" "${RA_ARTIFACTS:?}" "${RA_PICTURES:?}"
test_name="$(basename "$0" .sh)"
artifacts="$RA_ARTIFACTS/$test_name"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb openbox xdotool xclip xdpyinfo xprop import; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
program_pid=""
cleanup() {
  for pid in "$program_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  for pid in "$program_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command until it succeeds; waits for the program, asserts nothing about time. The
# patience is long (30 s), for a machine busy with other builds and tests.
until_true() {  # what, command...
  local what="$1"
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.05
  done
  fail "$what"
}

# A screen of its own for every test: Xvfb picks a free display number and reports it.
start_desktop() {
  rm -rf "$artifacts"
  mkdir -p "$artifacts" "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  unset QT_QPA_PLATFORM QT_FONT_DPI WAYLAND_DISPLAY
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -noreset -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  until_true "Xvfb did not start" test -s "$work/display"
  export DISPLAY=":$(head -1 "$work/display")"
  # The first key that xdotool sends makes the server give the keyboard the keymap of its test
  # device, and openbox reloads its key bindings when it hears of that: a binding pressed
  # meanwhile (Alt+F4) would reach the program instead. Send that first key before openbox runs.
  xdotool key shift
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  until_true "openbox did not start" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
  one_desktop
}

# One desktop: openbox turns the wheel over the bare desktop into a switch to the next of its
# four, where none of the program's windows would be visible any more. Asked again until it
# holds: openbox may still be setting up its desktops when first asked.
one_desktop() {
  until_true "openbox kept more than one desktop" sh -c \
    'xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q "= 1$" || { xdotool set_num_desktops 1; false; }'
}

# The program starts where its banner pictures are, as ./run starts it. A program built with
# the sanitizers stops at its first report, which expect_clean_log then finds in its log.
start_program() {
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # Leaks at the exit are not what these tests look for (the toolkit keeps some by design), even
  # where the sanitizer preset asks for them; the last setting of an option wins.
  local asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  (cd "$RA_PICTURES" && ASAN_OPTIONS="$asan" exec "$RA_PROGRAM") >"$work/program.log" 2>&1 &
  program_pid=$!
}

# Keeps the program's log among the artifacts. A sanitizer writes its report's first line long
# before the stack and the summary: wait (at most 10 s) for the program to end or the summary.
keep_program_log() {
  for _ in $(seq 200); do
    { [ -n "$program_pid" ] && program_running; } || break
    grep -q '^SUMMARY: ' "$work/program.log" 2>/dev/null && break
    sleep 0.05
  done
  cp "$work/program.log" "$artifacts/program.log" 2>/dev/null || true
}

# Fails on a sanitizer report or a crash, with the program's log.
expect_clean_log() {
  if grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$work/program.log"; then
    keep_program_log
    sed -n 1,60p "$work/program.log" >&2
    fail "sanitizer report (whole log: $artifacts/program.log)"
  fi
  program_running || {
    keep_program_log
    tail -20 "$work/program.log" >&2
    fail "the program ended"
  }
}

# Fails unless the window's program answers the window manager's ping within 5 s.
expect_answering() {  # window id
  "$RA_PING" "$1" 5000 >/dev/null || fail "window $1 does not answer the window manager's ping"
}

program_running() { kill -0 "$program_pid" 2>/dev/null; }

# Prints the ids of the visible windows whose caption matches the pattern.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
window_count() { windows_named "$1" | grep -c . || true; }

# Waits for exactly one visible window of that caption whose place has settled, and prints it.
wait_window() {  # caption pattern
  local id="" before="" now=""
  for _ in $(seq 600); do
    if [ "$(window_count "$1")" = 1 ]; then
      id="$(windows_named "$1")"
      now="$(xdotool getwindowgeometry "$id" 2>/dev/null || true)"
      [ -n "$now" ] && [ "$now" = "$before" ] && {
        echo "$id"
        return 0
      }
      before="$now"
    fi
    sleep 0.05
  done
  fail "no single settled window named '$1' (found $(window_count "$1"))"
}

# Brings a window to the front and gives it the keyboard, as a click on its task bar entry does.
# A window that the program has just opened may still be asking for the keyboard when the test
# turns to another, and take it back: the window counts as in front once it has stayed active
# over two polls in a row, and is activated again when it lost the keyboard meanwhile.
front() {  # window id
  local held=0
  for _ in $(seq 600); do
    if [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; then
      held=$((held + 1))
      [ "$held" -ge 2 ] && return 0
    else
      held=0
      xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowactivate "$1" || true
    fi
    sleep 0.05
  done
  fail "window $1 did not stay active"
}

# The program started on a fresh desktop; `launcher` holds the launcher's window id.
start_session() {
  start_desktop
  start_program
  launcher="$(wait_window 'Program Menu Ver 1.2')"
}

# Opens an editor from the launcher with a click and brings it to the front: prints its id.
open_editor() {  # launcher window id, trigger|team
  local button=Command1 caption=Selundra id
  [ "$2" = team ] && button=Command2 caption=Korvane
  front "$1"
  click launcher "$1" "$button"
  id="$(wait_window "$caption")"
  front "$id"
  echo "$id"
}

place() { "$RA_PLACE" "$@" || fail "no place for $*"; }
# The same place in screen coordinates, for input that must not depend on the window existing.
screen_place() {  # layout id, window id, control
  local X Y WINDOW SCREEN WIDTH HEIGHT x y
  eval "$(xdotool getwindowgeometry --shell "$2")"
  read -r x y <<<"$(place "$1" "$3")"
  echo "$((X + x)) $((Y + y))"
}

# The user's actions on a control of a window: WINDOW is a layout id, WID its X window.
click() {  # layout id, window id, control
  read -r x y <<<"$(place "$1" "$3")"
  xdotool mousemove --window "$2" "$x" "$y" click 1
}
pointer_over() {  # layout id, window id, control: enters at its left edge, moves to its centre
  read -r x y <<<"$(place "$1" "$3" edge)"
  xdotool mousemove --window "$2" "$x" "$y"
  read -r x y <<<"$(place "$1" "$3")"
  xdotool mousemove --window "$2" "$x" "$y"
}
type_into() {  # layout id, window id, control, text: replaces the box's whole text
  click "$1" "$2" "$3"
  xdotool key ctrl+a
  xdotool type --delay 20 -- "$4"
}
choose() {  # layout id, window id, combo, row text: opens the list and picks the row
  local row
  row="$(place "$1" "$3" row "$4")"
  read -r x y <<<"$(place "$1" "$3" arrow)"
  xdotool mousemove --window "$2" "$x" "$y" click 1
  xdotool key Home
  [ "$row" -gt 0 ] && xdotool key --repeat "$row" --delay 20 Down
  xdotool key Return
}

# Something else owns the clipboard first, so an old copy cannot pass for the next one; xclip
# takes it over in the background, so wait until it holds the clipboard.
clipboard_taken() {
  printf 'not copied' | xclip -selection clipboard
  until_true "xclip did not take the clipboard" \
    sh -c '[ "$(xclip -o -selection clipboard 2>/dev/null)" = "not copied" ]'
}

# Waits until the clipboard holds the expected text.
expect_clipboard() {  # what, expected text
  local got=""
  for _ in $(seq 600); do
    got="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [ "$got" = "$2" ] && return 0
    sleep 0.05
  done
  fail "$1: expected '$2' on the clipboard, got '$got'"
}

# Presses Ctrl+C where the keyboard focus is and compares the clipboard with the expected text.
expect_copy() {  # what, expected text
  clipboard_taken
  xdotool key ctrl+c
  expect_clipboard "$@"
}

# Copies the line box with Ctrl+C and compares the clipboard with the expected line.
expect_copied_line() {  # layout id, window id, expected line
  click "$1" "$2" Text2
  xdotool key ctrl+a
  expect_copy "line copied from $1" "$3"
}

# Keys pressed one after another, as a person types them.
keys() {  # key...
  xdotool key --delay 30 "$@"
}

# Keeps a picture of the window, frame and caption included, under build/.
screenshot() {  # window id, file name
  import -window "$1" -frame "$artifacts/$2" 2>/dev/null || import -window "$1" "$artifacts/$2"
  echo "screenshot: $artifacts/$2"
}

# Closes a window as a person does, with the window manager's Alt+F4.
close_window() {  # window id
  front "$1"
  xdotool key alt+F4
}

wait_program_end() {
  for _ in $(seq 600); do
    program_running || break
    sleep 0.05
  done
  program_running && fail "the program still runs after its last window closed"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" = 0 ] || fail "the program ended with status $status"
}
