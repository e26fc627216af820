#!/usr/bin/env bash
# rungle-ladder's outputs and exit codes, as a table of cases over a small
# word list.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'cat\ncot\ncog\ndog\ndig\nzebra\ncart\n' > "$work/words.txt"
: > "$work/empty.txt"
words="--words $work/words.txt"

failures=0
# expected status | expected stdout (exact) | expected stderr (substring) | arguments
cases=(
  "0|cat cot cog dog||$words cat dog"
  "0|dog cog cot cat||$words dog cat"
  "0|cat cot cog dog||$words ' Cat' 'DOG	'"
  "0|cat||$words cat cat"
  "0|cat cart||$words cat cart"
  "1||there is no possible path between these words.|$words cat zebra"
  "2||Your starting word, \"qzx\", is not in the dictionary.|$words Qzx dog"
  "2||Your ending word contains non-letter characters.|$words qzx do-g"
  "2||More than one word entered for starting word.|$words 'cat dog' dog"
  "2||Please enter starting word.|$words '' dog"
  "2||expected two words|$words cat"
  "2||expected two words|$words cat dog cog"
  "2||unknown option --frobnicate|--frobnicate cat dog"
  "2||--words needs a file name|cat dog --words"
  "2||no words could be read|--words $work/missing.txt cat dog"
  "2||no words could be read|--words $work/empty.txt cat dog"
  "0|Usage: rungle-ladder||--help"
)
# The shipped list is found beside the program when no list is given.
cases+=("0|cold cord corm worm warm||cold warm")

for row in "${cases[@]}"; do
  IFS='|' read -r status out err args <<< "$row"
  eval "set -- $args"
  actual_out=$("$program" "$@" 2> "$work/stderr")
  actual_status=$?
  actual_err=$(cat "$work/stderr")
  ok=1
  [ "$actual_status" = "$status" ] || ok=0
  if [ "$out" = "Usage: rungle-ladder" ]; then
    [[ "$actual_out" == "$out"* ]] || ok=0
  else
    [ "$actual_out" = "$out" ] || ok=0
  fi
  [ -z "$err" ] || [[ "$actual_err" == *"$err"* ]] || ok=0
  if [ $ok = 0 ]; then
    failures=$((failures + 1))
    echo "FAIL: rungle-ladder $args"
    echo "  status $actual_status (expected $status)"
    echo "  stdout '$actual_out' (expected '$out')"
    echo "  stderr '$actual_err' (expected to hold '$err')"
  fi
done
[ $failures = 0 ] && echo "all rungle-ladder cases passed"
exit $((failures > 0))
