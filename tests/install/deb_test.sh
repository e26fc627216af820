#!/usr/bin/env bash
# Makes the Debian package from a built tree with cpack (or takes one made
# already, e.g. by scripts/make_deb.sh), installs it with dpkg into a clean
# root of its own, as the user running the test and, when that is root, once
# more as an unprivileged user, lists it with dpkg -L and checks what it holds:
# the programs in /usr/games and working from there, the data, the desktop
# files, compressed manual pages, the copyright file and the Debian changelog.
# lintian, pedantic, must report nothing but that this is a first upload.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR VERSION [PACKAGE.deb]
#        (or the package in $RUNGLE_DEB)
set -uo pipefail
build=$(cd "$1" && pwd) || exit 1
source=$(cd "$2" && pwd) || exit 1
version=$3
deb=${4:-${RUNGLE_DEB:-}}
[ -z "$deb" ] || deb=$(realpath "$deb")
# $work, game_pid and stop_game come from common.sh.
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
fail() {
  echo "FAIL: $*"
  exit 1
}
show_and_fail() {
  local log=$1; shift
  sed 's/^/  | /' "$log" | tail -40
  fail "$@"
}

for tool in cpack dpkg dpkg-deb dpkg-parsechangelog lintian readelf xvfb-run; do
  command -v "$tool" > /dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
# dpkg looks for ldconfig and start-stop-daemon before it installs anything.
export PATH=/usr/sbin:/sbin:$PATH

if [ -z "$deb" ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" > "$work/cpack.log" 2>&1 ||
    show_and_fail "$work/cpack.log" "cpack"
  deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$work/cpack.log")
  [ -n "$deb" ] || show_and_fail "$work/cpack.log" "cpack named no package"
fi
[ -f "$deb" ] || fail "no package at $deb"
echo "package: $deb"

# The control fields. The version is the project's with the Debian revision
# of the newest changelog entry, which must be for this very version.
deb_version=$(dpkg-parsechangelog -l "$source/install/debian/changelog" -S Version) || fail "dpkg-parsechangelog"
[ "${deb_version%-*}" = "$version" ] ||
  fail "install/debian/changelog starts at $deb_version: it needs an entry for $version"
while IFS='|' read -r field expected; do
  actual=$(dpkg-deb -f "$deb" "$field") || fail "dpkg-deb -f $field"
  [ "$actual" = "$expected" ] || fail "$field is '$actual', not '$expected'"
done <<EOF
Package|rungle
Version|$deb_version
Architecture|$(dpkg --print-architecture)
Section|games
Priority|optional
Maintainer|The Word Rungle developers <maintainers@wordrungle.org>
Homepage|https://www.wordrungle.org/
Recommends|wx3.2-i18n, wordnet-base
EOF
# Found by dpkg-shlibdeps from the programs, not written by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libwxgtk3.2 libwxbase3.2; do
  [[ "$depends" == *"$library"* ]] || fail "Depends has no $library: $depends"
done
description=$(dpkg-deb -f "$deb" Description)
[ "$(sed 1d <<< "$description" | grep -c '[a-z]')" -ge 3 ] || fail "the extended description is missing: $description"

# A clean root: dpkg's database with nothing installed.
make_root() {
  mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates" || fail "mkdir $1"
  : > "$1/var/lib/dpkg/status"
}
root=$work/root
make_root "$root"
dpkg --root="$root" --force-depends --force-not-root -i "$deb" > "$work/dpkg.log" 2>&1 ||
  show_and_fail "$work/dpkg.log" "dpkg -i as $(id -un)"
dpkg --root="$root" -L rungle > "$work/listing" || fail "dpkg -L rungle"
echo "dpkg -L rungle:"
sed 's/^/  /' "$work/listing"

app=org.wordrungle.Rungle
while read -r path; do
  grep -qx "$path" "$work/listing" || fail "dpkg -L does not list $path"
  [ -f "$root$path" ] || fail "$path is listed but not installed"
done <<EOF
/usr/games/rungle
/usr/games/rungle-ladder
/usr/share/rungle/word_list.txt
/usr/share/rungle/common_words.txt
/usr/share/rungle/about.htm
/usr/share/rungle/new_game.svg
/usr/share/applications/$app.desktop
/usr/share/metainfo/$app.metainfo.xml
/usr/share/icons/hicolor/16x16/apps/$app.png
/usr/share/icons/hicolor/24x24/apps/$app.png
/usr/share/icons/hicolor/32x32/apps/$app.png
/usr/share/icons/hicolor/48x48/apps/$app.png
/usr/share/icons/hicolor/64x64/apps/$app.png
/usr/share/icons/hicolor/128x128/apps/$app.png
/usr/share/icons/hicolor/256x256/apps/$app.png
/usr/share/icons/hicolor/512x512/apps/$app.png
/usr/share/icons/hicolor/scalable/apps/$app.svg
/usr/share/icons/hicolor/symbolic/apps/$app-symbolic.svg
/usr/share/man/man6/rungle.6.gz
/usr/share/man/man6/rungle-ladder.6.gz
/usr/share/doc/rungle/copyright
/usr/share/doc/rungle/changelog.Debian.gz
EOF
while read -r path; do
  [ -e "$root$path" ] || fail "dpkg -L lists $path, which is not there"
done < "$work/listing"
# A game's programs live in /usr/games alone, and no manual page is left plain.
! grep -q '^/usr/bin' "$work/listing" || fail "something is installed in /usr/bin"
while read -r path; do
  [ ! -f "$root$path" ] || [[ "$path" == *.gz ]] || fail "$path is not compressed"
done < <(grep '^/usr/share/man/' "$work/listing")

# Debian's compressed files carry no file name and no time stamp: the
# header is the magic number, deflate, no flags and a zero time.
for f in usr/share/doc/rungle/changelog.Debian.gz usr/share/man/man6/rungle.6.gz usr/share/man/man6/rungle-ladder.6.gz; do
  header=$(od -An -tx1 -N8 "$root/$f" | tr -d ' \n')
  [ "$header" = 1f8b080000000000 ] || fail "$f is not gzip -n (header $header)"
  gzip -t "$root/$f" || fail "$f is damaged"
done
zcat "$root/usr/share/doc/rungle/changelog.Debian.gz" > "$work/changelog" || fail "zcat changelog"
cmp -s "$work/changelog" "$source/install/debian/changelog" || fail "the packaged changelog is not install/debian/changelog"
cmp -s "$root/usr/share/doc/rungle/copyright" "$source/install/debian/copyright" ||
  fail "the packaged copyright file is not install/debian/copyright"
zcat "$root/usr/share/man/man6/rungle.6.gz" | grep -q '^\.TH RUNGLE 6' || fail "the manual page of rungle"

# The copyright file says what the project's notices say: the licence text
# of LICENSE, and the SCOWL notice of each word list. Its licence texts are
# unfolded (one leading space off, " ." for an empty line) and every text
# compared without trailing blanks.
unfold() { sed -e 's/^ //' -e 's/^\.$//' -e 's/[[:space:]]*$//'; }
plain() { sed -e 's/[[:space:]]*$//' "$@"; }
# $1: the licence whose stand-alone paragraph (the one that opens with its
# License: line) is printed, without that line.
licence_text() {
  awk -v name="License: $1" '
    on && !/^ / {on=0}
    on
    start && $0 == name {on=1}
    {start = ($0 == "")}' "$source/install/debian/copyright" | unfold
}
licence_text Expat > "$work/expat"
licence_text SCOWL > "$work/scowl"
sed -n '/^Permission is hereby/,/^SOFTWARE\.$/p' "$source/LICENSE" | plain > "$work/mit"
[ -s "$work/mit" ] && cmp -s "$work/mit" "$work/expat" || fail "the Expat text of the copyright file is not that of LICENSE"
# Both notices are the same SCOWL text under lines of their own.
tail -n +5 "$source/data/word_list.COPYRIGHT" | plain > "$work/word_list.notice"
cmp -s "$work/word_list.notice" "$work/scowl" || fail "the SCOWL text of the copyright file is not data/word_list.COPYRIGHT"
tail -n +5 "$source/data/common_words.COPYRIGHT" | plain | cmp -s - "$work/scowl" ||
  fail "data/common_words.COPYRIGHT carries a notice the copyright file lacks"
grep -q '^Files: data/word_list.txt data/common_words.txt$' "$source/install/debian/copyright" ||
  fail "the copyright file does not give the word lists their own licence"

# Stripped by cpack, even from a tree built with debugging information.
for program in rungle rungle-ladder; do
  sections=$(readelf -S "$root/usr/games/$program") || fail "readelf $program"
  ! grep -qE '\.symtab|\.debug_' <<< "$sections" || fail "usr/games/$program is not stripped"
done

# Built with Debian's hardening flags: read-only relocations bound at start,
# the stack protector and fortified C library calls; and no compiler notes.
for program in rungle rungle-ladder; do
  elf=$root/usr/games/$program
  readelf -lW "$elf" | grep -q 'GNU_RELRO' || fail "$program has no RELRO segment"
  readelf -dW "$elf" | grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || fail "$program is not bound at start"
  symbols=$(readelf --dyn-syms -W "$elf") || fail "readelf --dyn-syms $program"
  grep -q '__stack_chk_fail' <<< "$symbols" || fail "$program has no stack protector"
  grep -qE '__[a-z_]+_chk(@|$| )' <<< "$symbols" || fail "$program calls no fortified function"
  ! readelf -SW "$elf" | grep -qE ' \.comment | \.note ' || fail "$program keeps .comment or .note"
done

# The programs find their data folder from /usr/games as from /usr/bin.
cd "$work" || fail "cd"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/rungle" --version)" = "rungle $version" ] ||
  fail "installed rungle --version"
# Which of the equally short ladders comes out is the engine's business;
# that one of four steps does shows the list was found.
ladder=$("$root/usr/games/rungle-ladder" cold warm) || fail "installed rungle-ladder cold warm"
[[ "$ladder" =~ ^cold( [a-z]+){3}\ warm$ ]] || fail "installed rungle-ladder cold warm said '$ladder'"
# The game prints a line for each pair it generates, which needs its list.
pair='(Items in queue: 1) '
setsid xvfb-run -a "$root/usr/games/rungle" > "$work/game.out" 2> "$work/game.err" &
game_pid=$!
for _ in $(seq 300); do
  grep -qF -- "$pair" "$work/game.out" && break
  kill -0 "$game_pid" 2>/dev/null || show_and_fail "$work/game.err" "the installed game ended early"
  sleep 0.1
done
grep -qF -- "$pair" "$work/game.out" || show_and_fail "$work/game.err" "the installed game generated no pair"
stop_game
echo "the installed game started from /usr/games and generated pairs"

# dpkg as an ordinary user needs --force-not-root; as root the same command
# must work too. Whichever ran above, try the other where that can be done.
if [ "$(id -u)" -eq 0 ] && command -v setpriv > /dev/null && id nobody > /dev/null 2>&1; then
  chmod 755 "$work" && mkdir "$work/shared" && cp "$deb" "$work/shared/rungle.deb" && chmod -R a+rX "$work/shared" ||
    fail "sharing the package"
  user_root=$work/user-root
  make_root "$user_root"
  chown -R nobody "$user_root" || fail "chown"
  setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups env HOME="$user_root" \
    dpkg --root="$user_root" --force-depends --force-not-root -i "$work/shared/rungle.deb" > "$work/dpkg-user.log" 2>&1 ||
    show_and_fail "$work/dpkg-user.log" "dpkg -i as nobody"
  dpkg --root="$user_root" -L rungle | cmp -s - "$work/listing" || fail "installed as nobody, dpkg -L differs"
  echo "installed as root and as nobody"
fi

# A plain install is left as it was: no Debian files, the programs in bin/.
cmake --install "$build" --prefix "$work/plain" > "$work/install.log" 2>&1 || show_and_fail "$work/install.log" "cmake --install"
[ -e "$work/plain/bin/rungle" ] || fail "a plain install has no bin/rungle"
for f in share/doc/rungle/copyright share/doc/rungle/changelog.Debian.gz games; do
  [ ! -e "$work/plain/$f" ] || fail "a plain install has $f"
done

# lintian says nothing at all, pedantic remarks included, but that this is
# a first upload closing no bug, which a package made outside Debian is. The
# override of a misspelling that is really machine code is needed by the
# Release build of scripts/make_deb.sh; other builds lay out their code
# otherwise and may not use it.
lintian --pedantic --display-info --fail-on none "$deb" > "$work/lintian.log" 2>&1
lintian_status=$?
echo "lintian --pedantic:"
sed 's/^/  /' "$work/lintian.log"
[ "$lintian_status" -eq 0 ] || fail "lintian exited $lintian_status"
! grep -E '^[EWIPXO]: ' "$work/lintian.log" |
  grep -v -e ': initial-upload-closes-no-bugs ' -e ': unused-override spelling-error-in-binary lengH length ' |
  grep -q . || fail "lintian --pedantic reports more than initial-upload-closes-no-bugs"
echo "the package installs, lists and passes lintian --pedantic"
