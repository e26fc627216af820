#!/usr/bin/env bash
# Reads the board's pieces as a screen reader does: the program runs on its
# own Xvfb server and session bus, with the accessibility bus started, and
# board_screen_reader.py walks what the accessibility bus shows of it.
#   board_screen_reader_test.sh BOARD_PIECES [ARGUMENTS...]
# The arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "$1")
launcher=/usr/libexec/at-spi-bus-launcher
# The Debian package of pyatspi serves the system's own python.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for need in Xvfb dbus-run-session "$python"; do
  command -v "$need" >/dev/null || { echo "$need is missing: run scripts/setup.sh" >&2; exit 1; }
done
[ -x "$launcher" ] || { echo "$launcher is missing: run scripts/setup.sh" >&2; exit 1; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing: run scripts/setup.sh" >&2; exit 1; }

if [ -z "${RUNGLE_IN_SESSION:-}" ]; then
  exec env RUNGLE_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/rungle-a11y.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# shellcheck source=../e2e/x11.sh
. "$here/../e2e/x11.sh"
start_xvfb "$scratch"
pids+=("$XVFB_PID")
# This test wants the bridge that the other X tests keep out.
unset NO_AT_BRIDGE
"$launcher" --launch-immediately >"$scratch/bus.log" 2>&1 &
pids+=($!)
# The program names itself after its file; the reader looks for that name.
"$program" "${@:2}" >"$scratch/program.log" 2>&1 &
pids+=($!)

if ! "$python" "$here/board_screen_reader.py" "$(basename "$program")"; then
  echo "--- program output" >&2
  cat "$scratch/program.log" >&2
  exit 1
fi
