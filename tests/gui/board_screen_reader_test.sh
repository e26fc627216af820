#!/usr/bin/env bash
# Reads the board's pieces as a screen reader does: the program runs on its
# own Xvfb server and session bus, with the accessibility bus started, and
# board_screen_reader.py walks what the accessibility bus shows of it: once
# as it shows, once under a window manager as the keys move along the ladder.
#   board_screen_reader_test.sh BOARD_PIECES [ARGUMENTS...]
# The arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "$1")
session_name=rungle-a11y
session_needs="xdotool openbox"
# shellcheck source=screen_reader_session.sh
. "$here/screen_reader_session.sh"
# The program names itself after its file; the reader looks for that name.
"$program" "${@:2}" >"$scratch/program.log" 2>&1 &
first=$!
pids+=($first)
if ! "$python" "$here/board_screen_reader.py" "$(basename "$program")" reading; then
  echo "--- program output" >&2
  cat "$scratch/program.log" >&2
  exit 1
fi
kill "$first"
wait "$first" 2>/dev/null || true

# Again under a window manager, which places the window away from the
# screen's corner, so that a rung's place on the screen differs from its
# place in the window; the keys go to the ladder, so no list is opened.
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
"$program" "$2" >"$scratch/program.log" 2>&1 &
pids+=($!)
if ! "$python" "$here/board_screen_reader.py" "$(basename "$program")" keys; then
  echo "--- program output" >&2
  cat "$scratch/program.log" >&2
  exit 1
fi
