#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A monkey at the real program (built with the sanitizers) under a window manager: seeded random
# real X input for a while: clicks, double clicks and drags in the windows, combo pop-ups, the
# wheel, keys, short and long typing, pastes through the clipboard and the primary selection,
# editors opened from the launcher, windows closed through the window manager, and bursts of
# input while the program is stopped. After every action each window must answer the window
# manager's ping within 5 s and lie on the screen; a crash or a sanitizer report fails at once.
# The program ending with its last window is no fault: it is started again.
#   RA_MONKEY_SECONDS  how long to run (60)
#   RA_MONKEY_SEED     the seed (1)
#   RA_MONKEY_REPLAY   an action log to run again instead of random input
# Every action goes to build/e2e-artifacts/monkey/actions.log before it is done.
source "$(dirname "$0")/session.sh"

seconds="${RA_MONKEY_SECONDS:-60}"
seed="${RA_MONKEY_SEED:-1}"
replay=""
if [ -n "${RA_MONKEY_REPLAY:-}" ]; then
  replay="$work/replay.log"
  cp "$RA_MONKEY_REPLAY" "$replay" || fail "no action log $RA_MONKEY_REPLAY"
fi

stopped=0
trap '[ "$stopped" = 1 ] && kill -CONT "$program_pid" 2>/dev/null; cleanup' EXIT

declare -A caption=([launcher]='Program Menu Ver 1.2' [trigger]='Selundra' [team]='Korvane')
captions='Program Menu Ver 1\.2|Selundra|Korvane'
screen_width=1024
screen_height=768

start_desktop
log="$artifacts/actions.log"
: >"$log"
declare -A controls
for role in launcher trigger team; do
  controls[$role]="$(place "$role" list)"
done

# --- figures ---
actions=0
opened=0
closed=0
starts=0
peak_kb=0
longest_ping=0
unseen=0
recoveries=0
declare -A shown=()

report() {
  local what="seed $seed"
  [ -n "$replay" ] && what="replay of $RA_MONKEY_REPLAY"
  echo "monkey: $what; $actions actions; $opened windows opened, $closed closed;" \
    "program started $starts times; peak memory $((peak_kb / 1024)) MiB;" \
    "longest answer to a ping $longest_ping ms; no window in sight after $recoveries actions"
}

failed() {
  [ "$stopped" = 1 ] && kill -CONT "$program_pid" 2>/dev/null
  stopped=0
  report
  keep_program_log
  echo "the actions are in $log; run them again with:" >&2
  echo "  RA_MONKEY_REPLAY=$artifacts/failed-actions.log ctest --test-dir <build> -R '^e2e.monkey\$' --output-on-failure" >&2
  cp "$log" "$artifacts/failed-actions.log"
  sed -n '1,60p' "$artifacts/program.log" >&2
  fail "$*"
}

launch() {
  start_program
  starts=$((starts + 1))
  wait_window "${caption[launcher]}" >/dev/null
}

# Random clicks and wheel turns outside the windows reach the window manager too: they can
# switch or add desktops and iconify windows through their title bar buttons. With nothing of
# the program in sight, the user finds it again, as from a task bar.
recover_view() {
  recoveries=$((recoveries + 1))
  one_desktop  # openbox moves the windows of the desktops it drops onto the one left
  local id
  for id in $(xdotool search --name "$captions" 2>/dev/null || true); do
    if xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
      xdotool windowactivate "$id" 2>/dev/null || true
    fi
  done
  sleep 0.1
}

our_windows() { xdotool search --onlyvisible --name "$captions" 2>/dev/null || true; }
window_of() { xdotool search --onlyvisible --name "${caption[$1]}" 2>/dev/null | head -1 || true; }

# After every action: the program lives, reports nothing, and each of its windows answers and
# lies on the screen. The ping is also what keeps the input from running ahead of the program.
check() {
  if grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$work/program.log"; then
    failed "sanitizer report"
  fi
  if ! program_running; then
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" = 0 ] || failed "the program ended with status $status"
    [ -z "$(our_windows)" ] || failed "the program ended with windows on the screen"
    for id in "${!shown[@]}"; do unset "shown[$id]"; done
    launch
  fi
  local now id took X Y WIDTH HEIGHT SCREEN WINDOW
  now="$(our_windows)"
  if [ -z "$now" ]; then
    recover_view
    now="$(our_windows)"
  fi
  # A running program always shows a window; input that can reach none tests nothing.
  if [ -n "$now" ]; then
    unseen=0
  else
    unseen=$((unseen + 1))
    [ "$unseen" -lt 50 ] || failed "the program runs, but none of its windows has been visible for 50 actions"
  fi
  for id in $now; do
    if ! took="$("$RA_PING" "$id" 5000 2>/dev/null)"; then
      program_running || { check; return; }
      # A window that went while it was asked is no hang.
      grep -qx "$id" <<<"$(our_windows)" || continue
      failed "window $id ($(xdotool getwindowname "$id" 2>/dev/null)) does not answer the window manager's ping within 5 s"
    fi
    [ "$took" -gt "$longest_ping" ] && longest_ping="$took"
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null || echo 'X=0 Y=0 WIDTH=100 HEIGHT=100')"
    if [ "$Y" -lt 0 ] || [ "$Y" -ge "$screen_height" ] || [ $((X + WIDTH)) -lt 40 ] ||
      [ "$X" -gt $((screen_width - 40)) ]; then
      failed "window $id ($(xdotool getwindowname "$id")) lies off the screen at $X,$Y (${WIDTH}x$HEIGHT)"
    fi
    if [ -z "${shown[$id]:-}" ]; then
      shown[$id]=1
      opened=$((opened + 1))
    fi
  done
  for id in "${!shown[@]}"; do
    if ! grep -qx "$id" <<<"$now"; then
      unset "shown[$id]"
      closed=$((closed + 1))
    fi
  done
  local hwm
  hwm="$(awk '/^VmHWM/ {print $2}' "/proc/$program_pid/status" 2>/dev/null || echo 0)"
  [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kb" ] && peak_kb="$hwm"
  return 0
}

# --- doing an action from its log line ---
selection_text() {  # size, pattern
  yes -- "$2" | tr -d '\n' | head -c "$1"
}

act() {  # a log line
  local line="$1" verb rest role wid x y x2 y2
  verb="${line%% *}"
  rest="${line#* }"
  case "$verb" in
    stop)
      # The program may just have ended with its last window; check() starts it again.
      kill -STOP "$program_pid" 2>/dev/null || true
      stopped=1
      return
      ;;
    cont)
      kill -CONT "$program_pid" 2>/dev/null || true
      stopped=0
      return
      ;;
    key)
      xdotool key --clearmodifiers "$rest" 2>/dev/null || true
      return
      ;;
    type)
      xdotool type --delay 1 -- "$rest" 2>/dev/null || true
      return
      ;;
    clip)
      local selection size pattern
      read -r selection size pattern <<<"$rest"
      pattern="${rest#* * }"
      selection_text "$size" "$pattern" | xclip -selection "$selection" -i >/dev/null 2>&1 || true
      return
      ;;
  esac
  read -r role x y x2 y2 <<<"$rest"
  wid="$(window_of "$role")"
  [ -n "$wid" ] || return 0  # that window is not open now
  case "$verb" in
    click) xdotool mousemove --window "$wid" "$x" "$y" click 1 2>/dev/null || true ;;
    dclick) xdotool mousemove --window "$wid" "$x" "$y" click --repeat 2 --delay 60 1 2>/dev/null || true ;;
    middle) xdotool mousemove --window "$wid" "$x" "$y" click 2 2>/dev/null || true ;;
    wheel) xdotool mousemove --window "$wid" "$x" "$y" click --repeat "$y2" --delay 10 "$x2" 2>/dev/null || true ;;
    drag)
      xdotool mousemove --window "$wid" "$x" "$y" mousedown 1 mousemove --window "$wid" "$x2" "$y2" \
        mouseup 1 2>/dev/null || true
      ;;
    front) xdotool windowactivate "$wid" 2>/dev/null || true ;;
    close)
      xdotool windowactivate "$wid" 2>/dev/null || true
      sleep 0.05
      xdotool key --clearmodifiers alt+F4 2>/dev/null || true
      ;;
    *) fail "unknown action in the log: $line" ;;
  esac
}

# --- random actions ---
pieces=(" " "  " "," ":" ",0" ":A" "0" "1" "5" "-1" "42" "07" "65536" "99999999999999999999"
  "1,2" "Name" "E2" "1TNK" "=" "#" '"' '\' "x" "ä" "Ü" "日本" "🙂" "é" "€" "-" ".5" "%")
keys=(Tab shift+Tab Return Escape space Up Down Left Right Home End BackSpace Delete
  ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z Down Down Up Return Tab)
roles=(launcher trigger team)

r=0
roll() { r=$((RANDOM % $1)); }

words() {  # count: sets text
  text=""
  local i
  for ((i = 0; i < $1; i++)); do
    roll ${#pieces[@]}
    text+="${pieces[$r]}"
  done
}

# A point in an open window: mostly on one of its controls, else anywhere in it.
point() {  # sets role, x, y, kind, arrow
  roll 10
  if [ "$r" -lt 6 ]; then
    role=team
  elif [ "$r" -lt 9 ]; then
    role=trigger
  else
    role=launcher
  fi
  local -a rows
  mapfile -t rows <<<"${controls[$role]}"
  roll ${#rows[@]}
  local name
  read -r name x y kind arrow <<<"${rows[$r]}"
  arrow="${arrow:-$x}"
  roll 10
  if [ "$r" -lt 3 ]; then
    roll 640
    x=$r
    roll 480
    y=$r
  else
    roll 7
    x=$((x + r - 3))
    roll 5
    y=$((y + r - 2))
  fi
}

random_input() {  # sets line: one action that needs no answer from the program
  local role x y kind arrow text
  roll 100
  if [ "$r" -lt 30 ]; then
    point
    line="click $role $x $y"
  elif [ "$r" -lt 34 ]; then
    point
    line="dclick $role $x $y"
  elif [ "$r" -lt 37 ]; then
    point
    local x1=$x y1=$y
    point
    line="drag $role $x1 $y1 $x $y"
  elif [ "$r" -lt 43 ]; then
    point
    [ "$kind" = combo ] && x=$arrow
    line="click $role $x $y"
  elif [ "$r" -lt 47 ]; then
    point
    roll 2
    local button=$((4 + r))
    roll 6
    line="wheel $role $x $y $button $((r + 1))"
  elif [ "$r" -lt 67 ]; then
    roll ${#keys[@]}
    line="key ${keys[$r]}"
  elif [ "$r" -lt 77 ]; then
    roll 6
    words $((r + 1))
    line="type $text"
  elif [ "$r" -lt 78 ]; then
    roll 60
    words $((r + 40))
    line="type $text"
  elif [ "$r" -lt 81 ]; then
    roll 4
    words $((r + 1))
    roll 3
    local size=$((r == 0 ? 1048576 : 16 + RANDOM % 3000))
    roll 2
    local selection=clipboard
    [ "$r" = 1 ] && selection=primary
    line="clip $selection $size $text"
  elif [ "$r" -lt 84 ]; then
    point
    line="middle $role $x $y"
  elif [ "$r" -lt 90 ]; then
    # Opens an editor from the launcher, or brings it to the front.
    roll 2
    read -r x y <<<"$(place launcher "Command$((r + 1))")"
    line="click launcher $x $y"
  elif [ "$r" -lt 95 ]; then
    roll 3
    line="front ${roles[$r]}"
  else
    close_action
  fi
}

# Closes an editor mostly: without the launcher no editor opens again until the program ends.
close_action() {  # sets line
  roll 10
  local target=team
  [ "$r" -lt 4 ] && target=trigger
  [ "$r" = 9 ] && target=launcher
  line="close $target"
}

do_logged() {  # a log line
  printf '%s\n' "$1" >>"$log"
  act "$1"
  actions=$((actions + 1))
}

launch
check
if [ -n "$replay" ]; then
  echo "monkey: replaying $(grep -c . "$replay") actions of $RA_MONKEY_REPLAY"
  while IFS= read -r line || [ -n "$line" ]; do
    do_logged "$line"
    [ "$stopped" = 1 ] || check
  done <"$replay"
else
  echo "monkey: seed $seed for $seconds s"
  RANDOM=$seed
  end=$((SECONDS + seconds))
  without_launcher=0
  while [ "$SECONDS" -lt "$end" ]; do
    roll 15
    if [ "$r" = 0 ]; then
      # A burst of input while the program is stopped, as when it is busy or swapped out.
      do_logged stop
      # Half of the bursts close a window among their input, the way a close comes in the same
      # batch as clicks and keys.
      roll 8
      burst=$((r + 1))
      roll $((2 * burst))
      closing=$r
      for ((i = 0; i < burst; i++)); do
        random_input
        case "$line" in type*) line="key space" ;; esac
        [ "$i" = "$closing" ] && close_action
        do_logged "$line"
      done
      do_logged cont
    elif [ "$without_launcher" -gt 300 ]; then
      # The editors alone for a long while: the user closes them, and the program starts anew.
      for role in trigger team; do do_logged "close $role"; done
      without_launcher=0
    else
      random_input
      do_logged "$line"
    fi
    check
    if [ -n "$(window_of launcher)" ]; then
      without_launcher=0
    else
      without_launcher=$((without_launcher + 1))
    fi
  done
fi
expect_clean_log
report
echo "PASS"
