#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# ra_line_check_test.sh TOOL CASE [WRITER]: one test of ra-line-check, run from tests/ra-line-check/. The
# outputs are compared with tests/ra-line-check/expected/; bad input runs under a timeout and a memory
# limit, so that a hang or unbounded memory fails the test instead of the machine.
set -uo pipefail
tool="$1"
case="$2"
writer="${3:-}"  # one-byte-at-a-time, where there are pipes
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/scenarios"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run EXPECTED_STATUS ARGS...: runs the tool (10 s at most) into $work/out and $work/err.
run() {
  local want="$1"
  shift
  timeout 10 "$tool" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "ra-line-check $* exited $got, expected $want; stderr: $(cat "$work/err")"
}

# same_as FILE: the output equals the expected file.
same_as() {
  if ! diff -u "$here/expected/$1" "$work/out" >&2; then fail "output differs from expected/$1"; fi
}

# says STREAM TEXT: the output (out or err) holds the text.
says() {
  grep -qF -- "$2" "$work/$1" || fail "$1 lacks '$2': $(cat "$work/$1")"
}

case "$case" in
  text)
    run 1 *.ini
    same_as text.txt
    ;;
  explain)
    run 1 --explain clean.ini references.ini
    same_as explain.txt
    ;;
  json)
    run 1 --json --explain references.ini lines.ini
    same_as references.json
    run 0 --json clean.ini
    says out '"errors": 0, "warnings": 0}'
    ;;
  line-ends)
    # CRLF reads as LF does, columns included.
    run 1 lines.ini
    sed 's/^lines\.ini:/X:/' "$work/out" >"$work/lf"
    sed 's/$/\r/' lines.ini >"$work/X"
    (cd "$work" && timeout 10 "$tool" X >"$work/crlf")
    diff -u "$work/lf" "$work/crlf" >&2 || fail "CRLF lines read otherwise than LF lines"
    ;;
  stdin)
    run 1 lines.ini
    sed 's/^lines\.ini:/<stdin>:/' "$work/out" >"$work/file"
    timeout 10 "$tool" - <lines.ini >"$work/stdin"
    diff -u "$work/file" "$work/stdin" >&2 || fail "standard input read otherwise than the file"
    ;;
  stdin-one-byte-at-a-time)
    # Every fixture through a pipe one byte a read: the same report as the file gives.
    for f in *.ini; do
      timeout 10 "$tool" "$f" | sed "s/^${f//./\\.}:/<stdin>:/" >"$work/file"
      timeout 60 "$writer" "$f" | timeout 60 "$tool" - >"$work/pipe"
      diff -u "$work/file" "$work/pipe" >&2 || fail "$f one byte at a time read otherwise"
    done
    ;;
  read-sizes)
    # Files that end just before, at and just after the end of one read, and a few reads long,
    # read as the same text through a pipe does, up to the last line, which has no line feed.
    for size in 65535 65536 65537 131072 200000; do
      { printf '[Basic]\nNewINIFormat=3\n[Trigs]\n'
        yes 'T=0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,-1'; } | head -c "$size" >"$work/s.ini"
      [ "$(wc -c <"$work/s.ini")" -eq "$size" ] || fail "the file of $size bytes is not that long"
      (cd "$work" && timeout 10 "$tool" s.ini | sed 's/^s\.ini:/<stdin>:/' >"$work/file")
      cat "$work/s.ini" | timeout 10 "$tool" - >"$work/pipe"
      diff -u "$work/pipe" "$work/file" >&2 || fail "a file of $size bytes read otherwise than a pipe"
      grep -qF "the file ends without a line feed" "$work/file" ||
        fail "a file of $size bytes: its last line was not read"
    done
    ;;
  exit-status)
    run 0 clean.ini
    run 0 format_old.ini              # warnings only
    run 1 references.ini              # errors
    run 1 clean.ini references.ini
    run 2 no-such-file.ini
    says err "no-such-file.ini: error: cannot open: No such file or directory"
    run 2 references.ini no-such-file.ini
    run 2 no-such-file.ini references.ini
    says out "references.ini:7:33: error:"
    run 2                             # no file
    run 2 --no-such-option clean.ini
    run 0 --help
    says out "Usage:"
    says out "--explain"
    run 0 --version
    says out "ra-line-check 1."
    ;;
  expansions)
    # A scenario saved as the game saves one, the expansion units among its teams: nothing to say.
    run 0 game_written.ini
    [ ! -s "$work/out" ] || fail "game_written.ini: $(cat "$work/out")"
    run 0 --explain game_written.ini
    for name in "'ANT1' (Giant Ant)" "'SHOK' (Shock Trooper)" "'MECH' (Mechanic)" \
      "'CTNK' (Chrono Tank)" "'TTNK' (Tesla Tank)" "'QTNK' (M.A.D. Tank)" \
      "'DTRK' (Demolition Truck)" "'STNK' (Phase Transport)" "'MSUB' (Missile Sub)" \
      "'CARR' (Aircraft Carrier)" "house 1 (Greece), written -255" \
      "action 2: when event 2 fires, 'Global set', global 23"; do
      says out "$name"
    done
    # The 1996 release without the expansions knows none of them.
    run 1 --no-expansions game_written.ini
    says out "game_written.ini:6:24: error: class 1 has the unit code 'ANT1' that only the game with its expansions knows"
    says out "game_written.ini:8:32: warning: class 2 has the unit code 'CARR' that only the game"
    run 0 --help
    says out "--no-expansions"
    ;;
  directory)
    mkdir "$work/dir"
    run 2 "$work/dir"
    says err "is a directory"
    ;;
  fifo)
    mkfifo "$work/fifo"
    run 2 "$work/fifo" clean.ini
    says err "is a FIFO"
    ;;
  device)
    run 2 /dev/zero
    says err "is not a regular file"
    ;;
  unreadable)
    cp clean.ini "$work/secret.ini"
    chmod 000 "$work/secret.ini"
    if [ "$(id -u)" -eq 0 ]; then
      # Root reads every file: drop to nobody, who may run the tool but not read the file.
      chmod 755 "$work"
      timeout 10 setpriv --reuid=65534 --regid=65534 --clear-groups "$tool" "$work/secret.ini" \
        >"$work/out" 2>"$work/err"
      status=$?
    else
      timeout 10 "$tool" "$work/secret.ini" >"$work/out" 2>"$work/err"
      status=$?
    fi
    [ "$status" -eq 2 ] || fail "unreadable file: exit $status, expected 2"
    says err "cannot open: Permission denied"
    ;;
  binary)
    # READLINE.CPP: a NUL byte ends its line, and the game reads on: so does the check, to the
    # end of the file, whose lines it reports up to the limit of one report.
    timeout 10 "$tool" "$tool" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -le 1 ] || fail "the program as a scenario file: exit $status: $(cat "$work/err")"
    # The first NUL's column depends on the compiler (GCC marks the ELF header's OS ABI byte).
    nul_column=$(head -c 64 "$tool" | od -An -v -tu1 | tr -s ' ' '\n' | sed '/^$/d' |
      grep -n -m 1 '^0$' | cut -d: -f1)
    says out "ra-line-check:1:$nul_column: warning: a NUL byte: the game ends the line here"
    ;;
  gigabyte-file)
    # One line of a gigabyte of NUL bytes and no line feed: nothing the game would read.
    truncate -s 1G "$work/big.ini"
    run 0 "$work/big.ini"
    [ ! -s "$work/out" ] || fail "a gigabyte of NUL bytes: $(head -c 300 "$work/out")"
    ;;
  megabyte-line)
    { printf '[Basic]\nNewINIFormat=3\n[Trigs]\nLong='; head -c 8000000 /dev/zero | tr '\0' '7'
      printf '\nNext=0,1,0,0,13,-1,5,0,-1,-1,0,-1,-1,-1,0,-1,-1,x\n'; } >"$work/long.ini"
    (ulimit -v 200000; run 1 "$work/long.ini"; says out "long.ini:4:128: error: the game keeps 127 characters of a line: the last 7999878 of these 8000005 are lost"
     says out "long.ini:5:49: warning: action 2's data 'x' is not a plain number"
     [ "$failures" -eq 0 ])
    [ $? -eq 0 ] || fail "megabyte line"
    ;;
  gigabyte-stdin)
    # A gigabyte of trigger lines through a pipe, in 200 MB of address space at most.
    { printf '[Basic]\nNewINIFormat=3\n[Trigs]\n'
      yes 'T=0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,-1' | head -c 1000000000; } |
      (ulimit -v 200000; timeout 120 "$tool" - >"$work/out" 2>"$work/err")
    status=$?
    [ "$status" -eq 1 ] || fail "gigabyte through standard input: exit $status, expected 1: $(cat "$work/err")"
    says out "<stdin>:84:1: error: the 81st trigger: the game crashes at load"
    # Every line has the key of line 4; the last one has no line feed: all of them counted.
    says out "<stdin>:5:1: warning: the key 'T' is on line 4 too"
    says out "<stdin>: note: 21266596 further diagnostics are not shown"
    ;;
  hostile-names)
    # A name's line feeds, escape sequences, C1 controls, bidi controls and line separators are
    # printed escaped, as the file's own text is, on both streams: one name, one line.
    name=$'a\nraid.ini:40:34: error: forged\e[31m\xc2\x9b\xe2\x80\xae\xe2\x81\xa6\xe2\x80\xa8z.ini'
    shown='a\x0Araid.ini:40:34: error: forged\x1B[31m\xC2\x9B\xE2\x80\xAE\xE2\x81\xA6\xE2\x80\xA8z.ini'
    cp lines.ini "$work/X"
    cp lines.ini "$work/$name"
    (cd "$work" && timeout 10 "$tool" X >"$work/plain")
    (cd "$work" && timeout 10 "$tool" "$name" >"$work/out" 2>"$work/err")
    SHOWN="$shown" awk '{ sub(/^X:/, ""); print ENVIRON["SHOWN"] ":" $0 }' "$work/plain" >"$work/want"
    diff -u "$work/want" "$work/out" >&2 || fail "a hostile name is not printed escaped on stdout"
    run 2 "$work/no/$name"
    says err "no/$shown: error: cannot open: No such file or directory"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "the message for a hostile name is not one line"
    run 2 --json "$work/no/$name"
    says err "no/$shown: error: cannot open"
    says out "no/${shown//\\/\\\\}"
    run 2 $'--bad\e[2J\xc2\x9b' clean.ini
    says err 'The following argument was not expected: --bad\x1B[2J\xC2\x9B'
    # The same characters inside the file, in a name the messages quote.
    { printf '[Basic]\nNewINIFormat=3\n[Trigs]\n'
      printf 'Long\xc2\x9b\xe2\x80\xaeNameWithControls\xe2\x80\xa9Inside=0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,-1\n'; } >"$work/inside.ini"
    run 0 "$work/inside.ini"
    says out "'Long\\xC2\\x9B\\xE2\\x80\\xAENameWithControls\\xE2\\x80\\xA9Inside'"
    for stream in out err; do
      if LC_ALL=C grep -qP '[\x00-\x09\x0B-\x1F\x7F]|\xC2[\x80-\x9F]|\xE2\x80[\xA8-\xAE]|\xE2\x81[\xA6-\xA9]' "$work/$stream"; then
        fail "$stream holds a control character: $(cat -A "$work/$stream")"
      fi
    done
    ;;
  output-errors)
    # A write that fails is an error: a message on stderr and exit status 2, whatever the
    # report would have said.
    for args in "--json clean.ini" "references.ini" "--json references.ini" "--explain references.ini" \
      "--help" "--version" "references.ini no-such-file.ini"; do
      # shellcheck disable=SC2086
      timeout 10 "$tool" $args >/dev/full 2>"$work/err"
      status=$?
      [ "$status" -eq 2 ] || fail "ra-line-check $args >/dev/full exited $status, expected 2"
      says err "ra-line-check: error: cannot write the output: No space left on device"
    done
    # Output that a pipe's reader stops taking ends the program by SIGPIPE, silently, as it
    # ends other tools.
    { printf '[Basic]\nNewINIFormat=3\n[Trigs]\n'
      yes 'T=0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,x' | head -n 20000; } >"$work/many.ini"
    timeout 10 "$tool" "$work/many.ini" 2>"$work/err" | head -n 1 >/dev/null
    status=("${PIPESTATUS[@]}")
    [ "${status[0]}" -eq 141 ] || fail "ra-line-check | head: exit ${status[0]}, expected 141 (SIGPIPE)"
    [ ! -s "$work/err" ] || fail "ra-line-check | head printed: $(cat "$work/err")"
    ;;
  growing-file)
    # A file that grows while it is read is read up to the size it had when it was opened:
    # the check ends while the writer still writes, and stops short of what it wrote. Each
    # write begins with the line feed that ends the line before it, so the file always ends
    # inside a line and the check's last warning tells how far it read.
    line='=0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,-1'
    { printf '[Basic]\nNewINIFormat=3\n[Trigs]\nT0%s' "$line"; } >"$work/grows.ini"
    perl -e 'for (my $i = 1; $i < 12000000; $i += 1000) {
               my $batch = join "", map { "\nT$_$ARGV[0]" } $i .. $i + 999;
               syswrite(STDOUT, $batch) or exit 0;
             }' "$line" >>"$work/grows.ini" &
    writer=$!
    for _ in $(seq 1000); do
      [ "$(stat -c %s "$work/grows.ini")" -ge 20000000 ] && break
      sleep 0.01
    done
    timeout 20 "$tool" "$work/grows.ini" >"$work/out" 2>"$work/err"
    status=$?
    kill "$writer" 2>/dev/null
    wait "$writer" 2>/dev/null
    [ "$status" -eq 1 ] || fail "a growing file: exit $status, expected 1: $(cat "$work/err")"
    read_lines=$(sed -n 's/.*:\([0-9]*\):1: warning: the file ends without a line feed.*/\1/p' "$work/out")
    all_lines=$(wc -l <"$work/grows.ini")
    [ -n "$read_lines" ] && [ "$read_lines" -lt "$all_lines" ] ||
      fail "a growing file: read $read_lines lines of $all_lines: $(tail -n 3 "$work/out")"
    ;;
  unicode-names)
    # Names outside any one code page open, and come out as UTF-8 in both outputs.
    mkdir "$work/maps"
    cp references.ini "$work/maps/地图.ini"
    cp clean.ini "$work/maps/Карта.ini"
    cp references.ini "$work/café.ini"
    (cd "$work" && timeout 10 "$tool" maps/地图.ini maps/Карта.ini >"$work/out" 2>"$work/err")
    status=$?
    [ "$status" -eq 1 ] || fail "Chinese and Cyrillic names: exit $status: $(cat "$work/err")"
    says out "maps/地图.ini:7:33: error:"
    (cd "$work" && timeout 10 "$tool" maps/Карта.ini >"$work/out" 2>"$work/err")
    status=$?
    [ "$status" -eq 0 ] || fail "a Cyrillic name: exit $status: $(cat "$work/err")"
    (cd "$work" && timeout 10 "$tool" --json café.ini >"$work/out" 2>"$work/err")
    says out '"file":"café.ini"'
    ;;
  windows-wildcards)
    # cmd hands a wildcard to the program as it is: the program expands it, as Windows programs
    # do, and a name that matches nothing stays a name.
    mkdir "$work/maps"
    cp references.ini "$work/maps/地图.ini"
    cp clean.ini "$work/maps/Карта.ini"
    cp clean.ini "$work/maps/readme.txt"
    (cd "$work" && timeout 10 "$tool" 'maps\*.ini' >"$work/out" 2>"$work/err")
    status=$?
    [ "$status" -eq 1 ] || fail "maps\\*.ini: exit $status: $(cat "$work/err")"
    says out 'maps\地图.ini:7:33: error:'
    (cd "$work" && timeout 10 "$tool" --json 'maps\*.ini' >"$work/out" 2>"$work/err")
    says out '"file":"maps\\Карта.ini"'
    grep -qF readme "$work/out" && fail "maps\\*.ini matched maps\\readme.txt"
    (cd "$work" && timeout 10 "$tool" 'maps\*.map' >"$work/out" 2>"$work/err")
    says err 'maps\*.map: error: cannot open'
    ;;
  *)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ]
