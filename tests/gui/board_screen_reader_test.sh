#!/usr/bin/env bash
# Reads the board's pieces as a screen reader does: the program runs on its
# own Xvfb server and session bus, with the accessibility bus started, and
# board_screen_reader.py walks what the accessibility bus shows of it.
#   board_screen_reader_test.sh BOARD_PIECES [ARGUMENTS...]
# The arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "$1")
session_name=rungle-a11y
# shellcheck source=screen_reader_session.sh
. "$here/screen_reader_session.sh"
# The program names itself after its file; the reader looks for that name.
"$program" "${@:2}" >"$scratch/program.log" 2>&1 &
pids+=($!)

if ! "$python" "$here/board_screen_reader.py" "$(basename "$program")"; then
  echo "--- program output" >&2
  cat "$scratch/program.log" >&2
  exit 1
fi
