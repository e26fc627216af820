#!/usr/bin/env bash
# Takes the screenshots in docs/: the first screen, as the game opens before
# any game, and a game in progress (cold to warm, two words typed), each in
# the light theme, the dark theme, German and with large text:
#   docs/first-screen.png       docs/screenshot.png
#   docs/first-screen-dark.png  docs/screenshot-dark.png    GTK_THEME=Adwaita:dark
#   docs/first-screen-de.png    docs/screenshot-de.png      LANGUAGE=de
#   docs/first-screen-large.png docs/screenshot-large.png   GDK_DPI_SCALE=2
#
# Usage: scripts/take_screenshots.sh [BIN_DIR] [OUT_DIR]
#   BIN_DIR holds `rungle`, `rungle-ladder` and the data files, as the build
#   leaves them (default build/bin); OUT_DIR defaults to docs/.
# Each shot is a first start: the player's own settings, statistics and kept
# game stay out of it. Needs Xvfb, xdotool and ImageMagick (scripts/setup.sh).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$(readlink -f "${1:-$ROOT/build/bin}")
OUT=$(mkdir -p "${2:-$ROOT/docs}" && cd "${2:-$ROOT/docs}" && pwd)
# shellcheck source=../tests/e2e/x11.sh
. "$ROOT/tests/e2e/x11.sh"
START=cold
END=warm
TYPED="cord card"

[ -x "$BIN/rungle" ] || { echo "no rungle in $BIN: build it first" >&2; exit 1; }
[ -x "$BIN/rungle-ladder" ] || { echo "no rungle-ladder in $BIN: build it first" >&2; exit 1; }
[ -f "$BIN/word_list.txt" ] || { echo "no word_list.txt in $BIN" >&2; exit 1; }
for tool in Xvfb xdotool import timeout; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done
CODE=$("$BIN/rungle-ladder" --code "$START" "$END") || { echo "no puzzle code for $START to $END" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/rungle-shots.XXXXXX")
XVFB_PID=""
GAME_PID=""
stop_game() {
  if [ -n "$GAME_PID" ]; then
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
  fi
}
cleanup() {
  stop_game
  [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

die() {
  echo "take_screenshots.sh: $*" >&2
  exit 1
}

start_xvfb "$WORK" || die "Xvfb did not start"

# Starts the game in a fresh configuration with the variant's environment
# and the given arguments; sets WIN to its main window once drawn.
#   start VARIANT [ARGUMENTS...]
start() {
  local variant=$1 home
  shift
  home=$WORK/home-$variant-$#
  rm -rf "$home"
  mkdir -p "$home/config/gtk-3.0" "$home/data"
  cp "$XDG_CONFIG_HOME/gtk-3.0/settings.ini" "$home/config/gtk-3.0/"
  # The puzzle is an English one: a German interface would play German
  # words where their list is installed, so every shot chooses English.
  mkdir -p "$home/config/rungle"
  printf '[Game]\nLanguage=en\n' >"$home/config/rungle/settings.conf"
  local -a environment=(XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" LANGUAGE=en LANG=C.UTF-8)
  case "$variant" in
    dark) environment+=(GTK_THEME=Adwaita:dark) ;;
    de) environment+=(LANGUAGE=de LANG=de_DE.UTF-8) ;;
    large) environment+=(GDK_DPI_SCALE=2) ;;
  esac
  (cd "$BIN" && exec env "${environment[@]}" ./rungle "$@" >"$WORK/stdout" 2>"$WORK/stderr") &
  GAME_PID=$!
  WIN=""
  local deadline=$((SECONDS + 30))
  until [ -n "$WIN" ]; do
    [ $SECONDS -lt $deadline ] || die "no window for $variant"
    sleep 0.2
    WIN=$(xdo search --onlyvisible --pid "$GAME_PID" --name '^Word Rungle' 2>/dev/null | head -n 1) || true
  done
  park_pointer
  # Drawn, and the tool bar's pictures in.
  sleep 1.5
}

shoot() {
  import -window "$WIN" "$1" || die "no screenshot $1"
  echo "$1 ($(identify -format '%wx%h' "$1"))"
}

for variant in light dark de large; do
  suffix=${variant/light/}
  suffix=${suffix:+-$suffix}

  start "$variant"
  shoot "$OUT/first-screen$suffix.png"
  stop_game

  start "$variant" --puzzle "$CODE"
  xdo windowfocus --sync "$WIN"
  for word in $TYPED; do
    xdo type --delay 60 "$word"
    sleep 0.3
    xdo key Return
    sleep 0.6
  done
  park_pointer
  sleep 0.5
  shoot "$OUT/screenshot$suffix.png"
  stop_game
done
