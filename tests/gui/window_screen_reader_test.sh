#!/usr/bin/env bash
# Reads the real game window as a screen reader does while a game is played
# on it with real keys: the game runs on its own Xvfb server and session
# bus, with the accessibility bus started, on a small word list and a puzzle
# code, so that every game is the same; window_screen_reader.py plays it and
# reads what the bus shows.
#   window_screen_reader_test.sh RUNGLE DATA_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(readlink -f "$1")
data=$(readlink -f "$2")
launcher=/usr/libexec/at-spi-bus-launcher
# The Debian package of pyatspi serves the system's own python.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for need in Xvfb xdotool dbus-run-session "$python"; do
  command -v "$need" >/dev/null || { echo "$need is missing: run scripts/setup.sh" >&2; exit 1; }
done
[ -x "$launcher" ] || { echo "$launcher is missing: run scripts/setup.sh" >&2; exit 1; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing: run scripts/setup.sh" >&2; exit 1; }

if [ -z "${RUNGLE_IN_SESSION:-}" ]; then
  exec env RUNGLE_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

# cold to warm on the list below, as `rungle-ladder --code cold warm` writes it.
CODE=1FMP-5QGP-NB8W-A918-76WS

scratch=$(mktemp -d "${TMPDIR:-/tmp}/rungle-window-a11y.XXXXXX")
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

# The game's pictures and pages, a ring of eight words, and the distance
# shown from the start. English texts, whatever the machine's language.
dir=$scratch/game
mkdir -p "$dir" "$XDG_CONFIG_HOME/rungle"
cp "$data"/*.gif "$data"/*.svg "$data"/*.png "$data"/*.htm "$dir"/
printf '%s\n' card cold cord ward warm wold word worm >"$dir/word_list.txt"
printf '[View]\nShowDistance=1\n' >"$XDG_CONFIG_HOME/rungle/settings.conf"
export LANGUAGE=en LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
(cd "$dir" && exec "$game" --puzzle "$CODE" >"$scratch/game.log" 2>&1) &
game_pid=$!
pids+=("$game_pid")

# No window manager hands the window the keyboard: the test does.
window=""
for _ in $(seq 300); do
  window=$(xdo search --onlyvisible --pid "$game_pid" --name "^Word Rungle - Puzzle" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no game window"; cat "$scratch/game.log"; exit 1; }
xdo windowfocus --sync "$window"

if ! "$python" "$here/window_screen_reader.py" "$game_pid"; then
  echo "--- game output" >&2
  cat "$scratch/game.log" >&2
  exit 1
fi
