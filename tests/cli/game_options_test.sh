#!/usr/bin/env bash
# The game's command line, as a table of cases: help and the version are
# answered on standard output without a window and without a display; an
# option or word it does not know ends it with the usage on standard error
# and status 2. Those need a display, since the toolkit starts first and
# takes its own options (such as --display) before the game reads the rest.
# Usage: game_options_test.sh RUNGLE VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# check_run comes from check_run.sh.
# shellcheck source=check_run.sh
. "$(dirname "$0")/check_run.sh"

usage="Usage: rungle [-h] [--version]"
failures=0
# Columns: expected status | expected stdout (exact; a prefix when it ends in
# "...") | expected stderr (substring) | "x" to run under Xvfb, empty for no
# display at all | arguments, split by the shell where the program runs.
cases=(
  "0|rungle $version|||--version"
  "0|$usage...|||--help"
  "0|$usage...|||-h"
  "0|rungle $version||x|--version"
  "0|rungle $version||x|--display=\$DISPLAY --version"
  "0|$usage...||x|--display \$DISPLAY --help"
  "2||Unknown long option 'frobnicate'|x|--frobnicate"
  "2||Unknown option 'z'|x|-z"
  "2||Unexpected parameter 'cold'|x|cold"
  "2||Unknown long option 'frobnicate'|x|--display=\$DISPLAY --frobnicate"
)

for row in "${cases[@]}"; do
  IFS='|' read -r status out err display args <<< "$row"
  if [ "$display" = x ]; then
    run=(xvfb-run -a)
  else
    run=(env -u DISPLAY -u WAYLAND_DISPLAY)
  fi
  # A game that ignored its options would open its window and never end:
  # the bound stops it, together with its X server.
  actual_out=$(timeout 30 "${run[@]}" env GAME="$program" ARGS="$args" \
    bash -c 'eval "set -- $ARGS"; exec "$GAME" "$@"' 2> "$work/stderr")
  actual_status=$?
  actual_err=$(cat "$work/stderr")
  # A refusal explains itself with the usage.
  check_run "rungle $args${display:+ (under Xvfb)}" "$status" "$out" "$err" -F -e "$usage" ||
    failures=$((failures + 1))
done
# The help speaks the player's language too, though no toolkit has started:
# the toolkit's own words and the game's. Columns: LANGUAGE | the start of
# the usage | a line of the game's own.
for row in "de|Verwendung: rungle [-h] [--version]|  --version     	die Version zeigen" \
           "fr|Utilisation|  --version     	afficher la version"; do
  IFS='|' read -r language start own <<< "$row"
  actual_out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" \
    "$program" --help 2> "$work/stderr")
  actual_status=$?
  actual_err=$(cat "$work/stderr")
  if ! check_run "rungle --help (LANGUAGE=$language)" 0 "$start..." "" -F -e "$usage"; then
    failures=$((failures + 1))
  elif ! grep -qxF -e "$own" <<< "$actual_out"; then
    echo "FAIL: rungle --help (LANGUAGE=$language) lacks the line '$own'"
    failures=$((failures + 1))
  fi
done
# A puzzle code that is no code, or one mistyped, is refused on standard
# error before any window opens, without a display. Columns: code | the
# reason given.
# A wrong first character is damage too, even a digit above this version's.
for row in "XXXX|This is not a puzzle code" "17F1-670H-3GQZ-0GB3-9|This puzzle code is damaged" "|This is not a puzzle code" \
           "XFMP-5QGP-NB8W-A918-76WS|This puzzle code is damaged" "2FMP-5QGP-NB8W-A918-76WS|This puzzle code is damaged"; do
  IFS='|' read -r code reason <<< "$row"
  actual_out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --puzzle "$code" 2> "$work/stderr")
  actual_status=$?
  actual_err=$(cat "$work/stderr")
  check_run "rungle --puzzle '$code'" 2 "" "$reason" -F -e "rungle: " || failures=$((failures + 1))
done
# As mail delivers a code: a line break inside and after it, a no-break space,
# a zero-width space and a direction mark are not the code, so this damaged
# code is still read as a code and called damaged.
pasted=$'\xe2\x80\x8b2FMP-5QGP\r\n-NB8W\xc2\xa0A918-76WS\xe2\x80\x8e\n'
actual_out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --puzzle "$pasted" 2> "$work/stderr")
actual_status=$?
actual_err=$(cat "$work/stderr")
check_run "rungle --puzzle (a damaged code as mail delivers it)" 2 "" "This puzzle code is damaged" -F -e "rungle: " ||
  failures=$((failures + 1))
# An answer that cannot be written (a full disk) is a failure, not a silent
# success: before the toolkit starts, and after, when --display sends the
# options through it. Columns: "x" to run under Xvfb | arguments.
for row in "|--help" "|--version" "x|--display=\$DISPLAY --help" "x|--display=\$DISPLAY --version"; do
  IFS='|' read -r display args <<< "$row"
  if [ "$display" = x ]; then
    run=(xvfb-run -a)
  else
    run=(env -u DISPLAY -u WAYLAND_DISPLAY)
  fi
  timeout 30 "${run[@]}" env GAME="$program" ARGS="$args" \
    bash -c 'eval "set -- $ARGS"; exec "$GAME" "$@" >/dev/full' 2> "$work/stderr"
  actual_status=$?
  if [ "$actual_status" -ne 3 ] || ! grep -q '^rungle: .* could not be written' "$work/stderr"; then
    echo "FAIL: rungle $args >/dev/full${display:+ (under Xvfb)}: status $actual_status, stderr: $(cat "$work/stderr")"
    failures=$((failures + 1))
  fi
done
[ $failures = 0 ] && echo "all rungle option cases passed"
exit $((failures > 0))
