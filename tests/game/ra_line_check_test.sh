#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# ra_line_check_test.sh TOOL CASE [WRITER]: one test of ra-line-check, run from tests/game/. The
# outputs are compared with tests/game/expected/; bad input runs under a timeout and a memory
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
    says out "ra-line-check:1:9: warning: a NUL byte: the game ends the line here"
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
  *)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ]
