#!/usr/bin/env bash
# Starts the real game under Xvfb on hostile and large word lists and checks
# that it starts, answers New Game, and exits cleanly:
#   token    one 5 MB word, left out, and two connected words
#   binary   2 MB of random bytes
#   million  a million random lower-case words of 3 to 9 letters
# For each it prints the time until the window is mapped, the resident memory
# a few seconds later, and the exit status.
#   scripts/hostile_dicts.sh [bin-dir]   (default build/bin)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
work=$(mktemp -d)
XVFB_PID=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

python3 - "$work" <<'PY'
import random, sys
out = sys.argv[1]
random.seed(7)
open(out + '/token.txt', 'w').write('a' * 5 * 1024 * 1024 + '\ncat\ncot\n')
open(out + '/binary.txt', 'wb').write(bytes(random.getrandbits(8) for _ in range(2 * 1024 * 1024)))
letters = 'abcdefghijklmnopqrstuvwxyz'
words = set()
while len(words) < 1000000:
    words.add(''.join(random.choice(letters) for _ in range(random.randint(3, 9))))
open(out + '/million.txt', 'w').write('\n'.join(sorted(words)) + '\n')
PY

# shellcheck source=../tests/e2e/x11.sh
. "$root/tests/e2e/x11.sh"
start_xvfb "$work" || exit 1

# Opens the File menu from the keyboard, waits for it to show, then picks the
# item by its mnemonic: no screen position is assumed.
menu_command() {
  local key=$1 popup=
  xdotool windowfocus --sync "$window" key alt+f
  for _ in $(seq 100); do
    popup=$(xdotool search --onlyvisible --pid "$game_pid" '' 2>/dev/null | grep -vx "$window" | head -1)
    [ -n "$popup" ] && break
    sleep 0.05
  done
  [ -n "$popup" ] || echo "$name: the File menu did not open"
  sleep 0.3
  xdotool key "$key"
}

seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

status=0
for name in token binary million; do
  dir=$work/$name
  mkdir -p "$dir"
  cp "$bin"/*.gif "$bin"/*.svg "$bin"/*.png "$bin"/*.htm "$dir"/
  cp "$work/$name.txt" "$dir/word_list.txt"
  cd "$dir" || exit 1
  start=$EPOCHREALTIME
  "$bin/rungle" > game.out 2> game.err &
  game_pid=$!
  window=
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Word Rungle$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.05
  done
  mapped=$EPOCHREALTIME
  if [ -z "$window" ]; then echo "$name: no window"; status=1; continue; fi
  sleep 3
  rss=$(ps -o rss= -p "$game_pid")
  menu_command n                       # New Game
  sleep 2
  # A list without connected words answers New Game with a box: close it.
  for box in $(xdotool search --onlyvisible --pid "$game_pid" --name '^Word Rungle$' 2>/dev/null); do
    [ "$box" = "$window" ] || xdotool windowfocus --sync "$box" key Return
  done
  sleep 0.5
  menu_command x                       # Exit
  closed=$EPOCHREALTIME
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "$name: still running 5 s after Exit; its windows:"
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
      echo "  $(xdotool getwindowname "$w" 2>/dev/null)"
    done
    status=1; kill "$game_pid"
  fi
  wait "$game_pid"; rc=$?
  ended=$EPOCHREALTIME
  game_pid=
  [ "$rc" = 0 ] || status=1
  printf '%-8s window after %s s, %d MiB resident, exit status %d %s s after Exit, %d pairs\n' \
    "$name" "$(seconds_between "$start" "$mapped")" $((rss / 1024)) "$rc" "$(seconds_between "$closed" "$ended")" \
    "$(grep -c '^(Items in queue' game.out)"
done
exit $status
