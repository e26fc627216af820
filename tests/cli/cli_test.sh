#!/usr/bin/env bash
# rungle-ladder's outputs and exit codes, as a table of cases over a small
# word list and a few hostile ones.
# Usage: cli_test.sh RUNGLE_LADDER VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'cat\ncot\ncog\ndog\ndig\nzebra\ncart\n' > "$work/words.txt"
: > "$work/empty.txt"
words="--words $work/words.txt"

# Word lists that are not regular files of a sane size must be refused by
# name, never read: a FIFO would block the open until a writer came, and the
# huge file (sparse, so it costs no disk) would be read whole.
mkfifo "$work/fifo"
mkdir "$work/folder"
truncate -s 300M "$work/huge.txt"
# Saved by an editor that marks UTF-8 with a byte-order mark.
printf '\xef\xbb\xbfcat\ncot\n' > "$work/bom.txt"
# One absurdly long word among real ones: it is left out of the dictionary,
# so a question about it is answered at once, quoting only its first letters.
long=$(yes abcdefghijklmnopqrstuvwxyz | head -n 1200 | tr -d '\n' | head -c 30000)
{ echo "$long"; printf 'cat\ncot\n'; } > "$work/long.txt"
typed=${long:0:1000}
quoted="\"${long:0:30}…\""

# check_run comes from check_run.sh.
# shellcheck source=check_run.sh
. "$(dirname "$0")/check_run.sh"
failures=0
# Columns: expected status | expected stdout (exact; a prefix when it ends in
# "...") | expected stderr (substring; a failing run must print something
# there in any case) |
# where stdout goes: captured when empty, "full" for /dev/full (every write
# fails), "closed" for no stdout at all | arguments, split by the shell.
cases=(
  "0|cat cot cog dog|||$words cat dog"
  "0|dog cog cot cat|||$words dog cat"
  "0|cat cot cog dog|||$words ' Cat' 'DOG	'"
  "0|cat|||$words cat cat"
  "0|cat cart|||$words cat cart"
  "1||there is no possible path between these words.||$words cat zebra"
  "2||Your starting word, \"qzx\", is not in the dictionary.||$words Qzx dog"
  "2||Your ending word contains non-letter characters.||$words qzx do-g"
  "2||More than one word entered for starting word.||$words 'cat dog' dog"
  "2||Please enter starting word.||$words '' dog"
  "2||The required parameter 'END' was not specified.||$words cat"
  "2||Unexpected parameter 'cog'||$words cat dog cog"
  "2||Unknown long option 'frobnicate'||--frobnicate cat dog"
  "2||Unknown option 'x'||$words -x cat dog"
  "2||Option 'words' requires a value.||cat dog --words"
  # After "--" a word that looks like an option is still a word.
  "2||Your starting word contains non-letter characters.||$words -- -cat dog"
  "0|cat cot cog dog|||--words=$work/words.txt cat dog"
  "2||no words could be read||--words $work/missing.txt cat dog"
  "2||no words could be read||--words $work/empty.txt cat dog"
  "0|Usage: rungle-ladder...|||--help"
  "0|Usage: rungle-ladder...|||-h"
  # Help and the version need neither the words nor a readable list.
  "0|rungle-ladder $version|||--version"
  "0|rungle-ladder $version|||--words $work/missing.txt --version"
  # An empty name is a mistake in a script, not a request for the default list.
  "2||--words needs a file name, not an empty one||--words '' cat dog"
  "2||--words needs a file name, not an empty one||--words= cat dog"
  "2||$work/fifo||--words $work/fifo cat dog"
  "2||$work/folder||--words $work/folder cat dog"
  "2||$work/huge.txt||--words $work/huge.txt cat dog"
  "0|cat cot|||--words $work/bom.txt cat cot"
  "0|cat cot|longer than 64||--words $work/long.txt cat cot"
  "2||Your starting word, $quoted, is not in the dictionary.||--words $work/long.txt \"\$long\" cat"
  "2||Your ending word, \"${typed:0:30}…\", is not in the dictionary.||$words cat \"\$typed\""
  # A puzzle code: fixed for the pair, so that a code made by one copy opens
  # in another; the words are taken as the game takes typed ones.
  "0|12AM-W35K-8AT1-GP9X-6|||$words --code cat dog"
  "0|12AM-W35K-8AT1-GP9X-6|||$words --code ' Cat' 'DOG	'"
  "0|1AQ4-ECQ7-AN0X-G3F3-H|||$words cat cog --code"
  "1||No ladder joins these two words in this game's word list.||$words --code cat zebra"
  "2||A puzzle needs two different words, not \"cat\" twice.||$words --code cat CAT"
  "2||Your starting word, \"qzx\", is not in the dictionary.||$words --code qzx dog"
  "2||The required parameter 'END' was not specified.||$words --code cat"
  "3|||full|$words --code cat dog"
  # A ladder that cannot be written is a failure, not a success.
  "3|||full|$words cat dog"
  "3|||closed|$words cat dog"
  "3||the help could not be written|full|--help"
  "3||the version could not be written|full|--version"
)
# The shipped list is found beside the program when no list is given.
cases+=("0|cold cord card ward warm|||cold warm")

for row in "${cases[@]}"; do
  IFS='|' read -r status out err stdout_to args <<< "$row"
  eval "set -- $args"
  # The bound only stops a hung run, such as one blocked opening a FIFO.
  case "$stdout_to" in
    full)
      timeout 10 "$program" "$@" > /dev/full 2> "$work/stderr"
      actual_status=$?
      actual_out=""
      ;;
    closed)
      timeout 10 "$program" "$@" >&- 2> "$work/stderr"
      actual_status=$?
      actual_out=""
      ;;
    *)
      actual_out=$(timeout 10 "$program" "$@" 2> "$work/stderr")
      actual_status=$?
      ;;
  esac
  actual_err=$(cat "$work/stderr")
  # A failure says why, in a line that names the program.
  check_run "rungle-ladder ${args:0:200}${stdout_to:+ (stdout $stdout_to)}" "$status" "$out" "$err" \
    '^rungle-ladder: ' || failures=$((failures + 1))
done
# --meanings: a word a line with its first meaning from WordNet (installed by
# scripts/setup.sh), the base form named when the word is inflected, a word
# WordNet lacks alone; without WordNet's files, the ladder as always and a
# note; output that cannot be written, a failure as without it.
printf 'dogs\ndog\ndig\ndigz\n' > "$work/meanings.txt"
dog="a member of the genus Canis (probably descended from the common wolf) that has been domesticated by man since prehistoric times; occurs in many breeds"
with_meanings="dogs  noun (dog): $dog
dog   noun: $dog
dig   verb: turn up, loosen, or remove earth
digz"
mkdir "$work/no-wordnet"
meaning_cases=(
  "0|$with_meanings||/usr/share/wordnet|--meanings --words $work/meanings.txt dogs digz"
  "0|cold  adjective: having a low or inadequate temperature...||/usr/share/wordnet|cold warm --meanings"
  "0|dogs dog dig digz|no meanings: WordNet's files are not in $work/no-wordnet|$work/no-wordnet|--meanings --words $work/meanings.txt dogs digz"
  "1||there is no possible path between these words.|/usr/share/wordnet|--meanings $words cat zebra"
)
for row in "${meaning_cases[@]}"; do
  # The expected output spans lines: the row is split at its bars only.
  status=${row%%|*}; rest=${row#*|}
  args=${rest##*|}; rest=${rest%|*}
  wordnet=${rest##*|}; rest=${rest%|*}
  err=${rest##*|}; out=${rest%|*}
  eval "set -- $args"
  actual_out=$(WNSEARCHDIR=$wordnet timeout 10 "$program" "$@" 2> "$work/stderr")
  actual_status=$?
  actual_err=$(cat "$work/stderr")
  check_run "rungle-ladder $args (WordNet in $wordnet)" "$status" "$out" "$err" '^rungle-ladder: ' ||
    failures=$((failures + 1))
done
WNSEARCHDIR=/usr/share/wordnet timeout 10 "$program" --meanings $words cat dog > /dev/full 2> "$work/stderr"
actual_status=$? actual_out="" actual_err=$(cat "$work/stderr")
check_run "rungle-ladder --meanings (stdout full)" 3 "" "could not be written" '^rungle-ladder: ' ||
  failures=$((failures + 1))

[ $failures = 0 ] && echo "all rungle-ladder cases passed"
exit $((failures > 0))
