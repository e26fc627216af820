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
# Each screenshot the metainfo names is shipped, at the size it gives; the
# game says it supports keyboard and pointer; each release says what it
# brought.
metainfo=$prefix/share/metainfo/$app.metainfo.xml
python3 - "$metainfo" > "$work/shots" <<'PY' || fail "the metainfo lacks screenshots, a release's description or <supports>"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
releases = root.findall("releases/release")
controls = {c.text for c in root.findall("supports/control")}
images = root.findall("screenshots/screenshot/image")
if not releases or any(r.find("description") is None for r in releases):
    sys.exit(1)
if not {"keyboard", "pointing"} <= controls or len(images) < 2:
    sys.exit(1)
for image in images:
    print(image.text.rsplit("/", 1)[1], "%sx%s" % (image.get("width"), image.get("height")))
PY
while read -r name size; do
  shot=$prefix/share/rungle/screenshots/$name
  [ -e "$shot" ] || fail "the screenshot $name is not installed"
  [ "$(identify -format '%wx%h' "$shot")" = "$size" ] || fail "the screenshot $name is not $size"
done < "$work/shots"
# The icon at each size a theme looks for, each picture of its own size.
for size in 16 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -e "$png" ] || fail "no ${size}-pixel icon"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $(identify -format '%wx%h' "$png")"
done
[ -e "$prefix/share/icons/hicolor/symbolic/apps/$app-symbolic.svg" ] || fail "no symbolic icon"
# Clean: not even a hint or a pedantic remark.
desktop-file-validate "$prefix/share/applications/$app.desktop" > "$work/desktop.log" 2>&1 ||
  { cat "$work/desktop.log"; fail "desktop-file-validate"; }
[ ! -s "$work/desktop.log" ] || { cat "$work/desktop.log"; fail "desktop-file-validate has remarks"; }
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app.metainfo.xml" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate --pedantic"; }
# But one: the id has capitals, as the desktop entry's id and the window's
# class have (GNOME's own games are named so too); changing it would make
# software centres take the game for another.
! grep '^[EWIP]: ' "$work/appstream.log" | grep -qv ": cid-contains-uppercase-letter $app\$" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate --pedantic has remarks"; }
appstreamcli compose --no-net --prefix=/ --result-root="$work/compose" --origin=rungle "$prefix" > "$work/compose.log" 2>&1 ||
  { cat "$work/compose.log"; fail "appstreamcli compose"; }
[ -e "$work/compose/share/swcatalog/icons/rungle/128x128/$app.png" ] || fail "appstreamcli compose found no 128-pixel icon"
MANWIDTH=200 man -l "$prefix/share/man/man6/rungle.6" > "$work/rungle.man" 2> /dev/null || fail "man page of rungle"
# Every file the game reads or writes, and what the environment changes.
for word in word_list.txt settings.conf rungle/statistics rungle/saved-game settings.conf.damaged \
            statistics.damaged saved-game.damaged LANGUAGE XDG_CONFIG_HOME XDG_DATA_HOME; do
  sed -n '/^FILES/,/^EXIT STATUS/p' "$work/rungle.man" | grep -qF -- "$word" ||
    fail "the manual page's FILES and ENVIRONMENT do not mention $word"
done
grep -q '^ENVIRONMENT' "$work/rungle.man" || fail "the manual page has no ENVIRONMENT section"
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
# The desktop matches a running window with its entry by the window's class
# under X11 (the entry's StartupWMClass) and by its application id under
# Wayland, which GTK takes from the same name as the class's first part:
# both parts must be the entry's id.
entry=$prefix/share/applications/$app.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wm_class" = "$app" ] || fail "the desktop entry's StartupWMClass is '$wm_class', not its id $app"
PATH=$prefix/bin:$PATH timeout 120 xvfb-run -a bash -c '
  rungle > /dev/null 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -1)
  [ -n "$window" ] && xprop -id "$window" WM_CLASS > "$1"
  kill "$game"
  wait "$game"' _ "$work/wm_class" > /dev/null 2>&1
expected="WM_CLASS(STRING) = \"$app\", \"$app\""
[ "$(cat "$work/wm_class")" = "$expected" ] || fail "the window's class: '$(cat "$work/wm_class")', not '$expected'"
echo "the installed game's window has the class of its desktop entry: $app"
mv "$prefix" "$work/moved" || fail "moving the install"
expect_game "$work/moved/bin/rungle" "$pair"
echo "moved install started from $(pwd) and generated pairs"
rm "$work/moved/share/rungle/word_list.txt"
expect_game "$work/moved/bin/rungle" "$work/moved/share/rungle/word_list.txt does not exist" err
echo "without its list, the installed game names $work/moved/share/rungle/word_list.txt"
