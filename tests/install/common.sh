# What the install tests share: sourced, never run. It makes the test's
# scratch folder, $work, and removes it on exit, together with a game still
# running. A test that starts the game in the background (with setsid, so
# that the game and its X server end together) keeps its process id in
# game_pid; stop_game ends it.
# shellcheck shell=bash

# Stops at once when there is no scratch folder: the clean-up below removes
# $work whole.
work=$(mktemp -d) && work=$(cd "$work" && pwd -P) || { echo "no scratch folder" >&2; exit 1; }
game_pid=
stop_game() {
  [ -n "$game_pid" ] || return 0
  kill -- -"$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}
cleanup() {
  stop_game
  rm -rf "$work"
}
trap cleanup EXIT
