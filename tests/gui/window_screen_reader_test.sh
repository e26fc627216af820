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
session_name=rungle-window-a11y
session_needs=xdotool
# shellcheck source=screen_reader_session.sh
. "$here/screen_reader_session.sh"

# cold to warm on the list below, as `rungle-ladder --code cold warm` writes it.
CODE=1FMP-5QGP-NB8W-A918-76WS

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
