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
OUT=$ROOT/docs/screenshot.png
LADDER=$ROOT/tests/e2e/word_ladder.py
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

xdo() { timeout 10 xdotool "$@"; }

# Waits up to 30 s for a command to succeed.
wait_for() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || die "timed out waiting for $what"
    sleep 0.1
  done
}

# Its own server, on a display number it picks itself.
mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/displayfd" >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 30 number <"$WORK/displayfd" || die "Xvfb did not start"
export DISPLAY=":$number" GDK_BACKEND=x11 NO_AT_BRIDGE=1
unset WAYLAND_DISPLAY
# No caret blinking or fading halfway through the shot.
export XDG_CONFIG_HOME=$WORK/config
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
printf '[Settings]\ngtk-cursor-blink=false\ngtk-enable-animations=false\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"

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

park_pointer() { xdo mousemove 1000 760; }
park_pointer
sleep 0.5

# The New Game tool: its picture, looked for in the window's top left corner.
import -window "$WIN" "$WORK/start.png"
convert "$WORK/start.png" -crop 240x160+0+0 +repage "$WORK/corner.png"
background=$(convert "$WORK/corner.png" -format '%[pixel:p{235,3}]' info:)
convert "$BIN/13555.actionengine_play.gif" -background "$background" -flatten "$WORK/tool.png"
found=$(compare -subimage-search -metric RMSE "$WORK/corner.png" "$WORK/tool.png" null: 2>&1 || true)
tool_x=$(sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\1/p' <<<"$found")
tool_y=$(sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\2/p' <<<"$found")
[ -n "$tool_x" ] || die "New Game tool not found ($found)"
read -r tool_w tool_h < <(identify -format '%w %h' "$WORK/tool.png")

# One New Game per pair to skip.
for ((i = 0; i < pair_index; i++)); do
  xdo mousemove --window "$WIN" $((tool_x + tool_w / 2)) $((tool_y + tool_h / 2)) click 1
  park_pointer
  sleep 0.4
done

# The drop-down field is the lowest white box crossing the middle column.
combo_row() {
  local shot=$WORK/window.png width height
  import -window "$WIN" "$shot"
  read -r width height < <(identify -format '%w %h' "$shot")
  convert "$shot" -crop "1x$height+$((width / 2))+0" +repage -depth 8 txt:- |
    awk 'BEGIN { start = -1 }
         NR > 1 { split($1, p, /[,:]/); y = p[2]; white = ($3 == "#FFFFFF")
                  if (white && start < 0) start = y
                  if (!white && start >= 0) { if (y - start >= 8) last = int((start + y) / 2); start = -1 } }
         END { if (last) print last }'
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
