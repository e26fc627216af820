#!/usr/bin/env bash
# Installs into a temporary prefix and starts the installed game under Xvfb
# from an unrelated directory: the launcher must find the program and its data.
set -uo pipefail
build=$1
work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -- -"$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/game.out" ] && sed 's/^/  game: /' "$work/game.out" | head -20; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || fail "cmake --install"
prefix=$work/prefix
for f in bin/rungle bin/rungle-ladder share/rungle/word_list.txt share/rungle/about.htm \
         share/applications/org.wordrungle.Rungle.desktop \
         share/icons/hicolor/48x48/apps/org.wordrungle.Rungle.png; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
[ -x "$prefix/bin/rungle" ] || fail "the launcher is not executable"
grep -q '^Categories=Game;' "$prefix/share/applications/org.wordrungle.Rungle.desktop" || fail "desktop entry categories"
grep -q '^Exec=rungle$' "$prefix/share/applications/org.wordrungle.Rungle.desktop" || fail "desktop entry command"

mkdir -p "$work/elsewhere" && cd "$work/elsewhere" || fail "cd"
[ "$("$prefix/bin/rungle-ladder" cold warm)" = "cold cord corm worm warm" ] || fail "installed rungle-ladder"

# The game prints a line for each pair it generates, which needs the word list.
PATH=$prefix/bin:$PATH setsid xvfb-run -a rungle > "$work/game.out" 2>&1 &
game_pid=$!
for _ in $(seq 300); do
  grep -q '^(Items in queue: 1) ' "$work/game.out" && break
  kill -0 "$game_pid" 2>/dev/null || fail "the installed game ended early"
  sleep 0.1
done
grep -q '^(Items in queue: 1) ' "$work/game.out" || fail "the installed game produced no pair"
echo "installed game started from $(pwd) and generated pairs"
