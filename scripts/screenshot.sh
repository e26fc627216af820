#!/usr/bin/env bash
# Takes docs/screenshot.png: the built game, on its own Xvfb server, with a
# game in progress (three words played towards the ending word).
#
# Usage: scripts/screenshot.sh [BIN_DIR]   (default: build/bin)
# BIN_DIR holds `rungle` and its data files, as the build leaves them.
# Needs Xvfb, xdotool, ImageMagick and python3 (scripts/setup.sh).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$(readlink -f "${1:-$ROOT/build/bin}")
# RUNGLE_SHOT_OUT names another file, for the theme or language of the
# environment (GTK_THEME, LANGUAGE).
OUT=${RUNGLE_SHOT_OUT:-$ROOT/docs/screenshot.png}
LADDER=$ROOT/tests/e2e/word_ladder.py
# shellcheck source=../tests/e2e/x11.sh
. "$ROOT/tests/e2e/x11.sh"
PICKS=3

[ -x "$BIN/rungle" ] || { echo "no rungle in $BIN: build it first" >&2; exit 1; }
[ -f "$BIN/word_list.txt" ] || { echo "no word_list.txt in $BIN" >&2; exit 1; }
for tool in Xvfb xdotool import convert python3 timeout; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/rungle-shot.XXXXXX")
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -z "$GAME_PID" ] || kill "$GAME_PID" 2>/dev/null || true
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

die() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

# Waits up to 30 s for a command to succeed.
wait_for() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || die "timed out waiting for $what"
    sleep 0.1
  done
}

start_xvfb "$WORK" || die "Xvfb did not start"

(cd "$BIN" && exec ./rungle >"$WORK/stdout" 2>"$WORK/stderr") &
GAME_PID=$!

main_window() { WIN=$(xdo search --all --onlyvisible --pid "$GAME_PID" --name '^Word Rungle$' | head -n 1) && [ -n "$WIN" ]; }
wait_for "the window" main_window

# Games take the pairs in the order printed: find the first pair with a
# ladder long enough to be halfway through after the picks.
pair_index=""
find_pair() {
  pair_index=$(awk -v need=$((PICKS + 2)) '
    /^\(Items in queue/ { n++; if ($(NF - 1) >= need) { print n; exit } }' "$WORK/stdout")
  [ -n "$pair_index" ]
}
wait_for "a pair of at least $((PICKS + 2)) steps" find_pair
read -r start_word end_word < <(awk -v n="$pair_index" '/^\(Items in queue/ && ++i == n { print $5, $7 }' "$WORK/stdout")

park_pointer
sleep 0.5

import -window "$WIN" "$WORK/start.png"
new_game=$(locate_tool "$BIN/new_game.svg" "$WORK/start.png" "$WORK") ||
  die "New Game tool not found ($new_game)"

# One New Game per pair to skip.
for ((i = 0; i < pair_index; i++)); do
  xdo mousemove --window "$WIN" ${new_game% *} ${new_game#* } click 1
  park_pointer
  sleep 0.4
done

# The drop-down field is the lowest white box crossing the middle column;
# Adwaita's dark theme draws the fields dark grey.
field=#FFFFFF
[[ ${GTK_THEME:-} != *:dark ]] || field=#2D2D2D
combo_row() {
  import -window "$WIN" "$WORK/window.png"
  white_boxes "$WORK/window.png" "$field" | awk 'END { if (NR) print int(($1 + $2 + 1) / 2) }'
}

read -r -a moves < <(python3 "$LADDER" picks "$BIN/word_list.txt" "$start_word" "$end_word")
[ "${#moves[@]}" -gt "$PICKS" ] || die "unexpected ladder for $start_word to $end_word"
width=$(xdo getwindowgeometry --shell "$WIN" | awk -F= '/WIDTH/ { print $2 }')
for ((i = 0; i < PICKS; i++)); do
  y=$(combo_row)
  [ -n "$y" ] || die "drop-down not found"
  xdo mousemove --window "$WIN" $((width - 20)) "$y" click 1
  sleep 0.6
  for ((d = 0; d < moves[i]; d++)); do xdo key Down; done
  xdo key Return
  park_pointer
  sleep 0.6
done

mkdir -p "$(dirname "$OUT")"
import -window "$WIN" "$OUT"
echo "$OUT: $start_word to $end_word, $PICKS words played ($(identify -format '%wx%h' "$OUT"))"
