#!/usr/bin/env bash
# Installs into a temporary prefix and starts the game under Xvfb from an
# unrelated directory, built and installed, then the install moved elsewhere:
# each time it must find its word list by itself. With the list gone it must
# name the file where it looked.
# Usage: install_test.sh BUILD_DIR BUILT_RUNGLE VERSION
set -uo pipefail
build=$1
built_game=$2
version=$3
# $work, game_pid and stop_game come from common.sh.
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
fail() {
  echo "FAIL: $*"
  for f in "$work"/game.out "$work"/game.err; do
    [ -s "$f" ] && sed 's/^/  game: /' "$f" | head -20
  done
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || fail "cmake --install"
prefix=$work/prefix
for f in bin/rungle bin/rungle-ladder share/rungle/word_list.txt share/rungle/about.htm \
         share/rungle/new_game.svg share/rungle/org.wordrungle.Rungle.svg \
         share/applications/org.wordrungle.Rungle.desktop \
         share/icons/hicolor/48x48/apps/org.wordrungle.Rungle.png; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
# The program itself, not a script that changes folder first.
[ "$(head -c 4 "$prefix/bin/rungle")" = $'\x7fELF' ] || fail "bin/rungle is not the program"
[ ! -e "$prefix/libexec" ] || fail "something was installed under libexec"
# What a desktop and a software centre need: a valid entry and metainfo,
# large icons, manual pages.
app=org.wordrungle.Rungle
for f in share/metainfo/$app.metainfo.xml share/icons/hicolor/scalable/apps/$app.svg \
         share/icons/hicolor/64x64/apps/$app.png share/icons/hicolor/128x128/apps/$app.png \
         share/icons/hicolor/256x256/apps/$app.png share/man/man6/rungle.6 share/man/man6/rungle-ladder.6 \
         share/doc/rungle/LICENSE; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
appstreamcli compose --no-net --prefix=/ --result-root="$work/compose" --origin=rungle "$prefix" > "$work/compose.log" 2>&1 ||
  { cat "$work/compose.log"; fail "appstreamcli compose"; }
[ -e "$work/compose/share/swcatalog/icons/rungle/128x128/$app.png" ] || fail "appstreamcli compose found no 128-pixel icon"
man -l "$prefix/share/man/man6/rungle.6" > /dev/null 2>&1 || fail "man page of rungle"
grep -q "1.0" "$prefix/share/man/man6/rungle-ladder.6" || fail "the manual page carries no version"
grep -q '^Categories=Game;' "$prefix/share/applications/org.wordrungle.Rungle.desktop" || fail "desktop entry categories"
grep -q '^Exec=rungle$' "$prefix/share/applications/org.wordrungle.Rungle.desktop" || fail "desktop entry command"

mkdir -p "$work/elsewhere" && cd "$work/elsewhere" || fail "cd"
for program in rungle rungle-ladder; do
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version) || fail "installed $program --version"
  [ "$answer" = "$program $version" ] || fail "installed $program --version said '$answer'"
done
[ "$("$prefix/bin/rungle-ladder" cold warm)" = "cold cord card ward warm" ] || fail "installed rungle-ladder"

# $1: what is started; $2: a line standard output or, with $3 = err,
# standard error must show. The game prints a line for each pair it
# generates, which needs the word list.
expect_game() {
  local what=$1 line=$2 stream=${3:-out}
  setsid xvfb-run -a "$what" > "$work/game.out" 2> "$work/game.err" &
  game_pid=$!
  for _ in $(seq 300); do
    grep -qF -- "$line" "$work/game.$stream" && break
    kill -0 "$game_pid" 2>/dev/null || fail "$what ended early"
    sleep 0.1
  done
  grep -qF -- "$line" "$work/game.$stream" || fail "$what: no '$line' on standard $stream"
  stop_game
}

pair='(Items in queue: 1) '
expect_game "$built_game" "$pair"
echo "built game started from $(pwd) and generated pairs"
# As the desktop entry starts it: by name, from the PATH.
PATH=$prefix/bin:$PATH expect_game rungle "$pair"
echo "installed game started from $(pwd) and generated pairs"
mv "$prefix" "$work/moved" || fail "moving the install"
expect_game "$work/moved/bin/rungle" "$pair"
echo "moved install started from $(pwd) and generated pairs"
rm "$work/moved/share/rungle/word_list.txt"
expect_game "$work/moved/bin/rungle" "$work/moved/share/rungle/word_list.txt does not exist" err
echo "without its list, the installed game names $work/moved/share/rungle/word_list.txt"
