#!/usr/bin/env bash
# rungle-ladder --sheet: the PDF it writes, read back with pdftotext and
# pdfinfo (poppler-utils, from scripts/setup.sh), its paper from LC_PAPER,
# its refusals and its exit codes, and a failed write that leaves nothing
# behind. Clue ladders' clues are compared with those the game's own code
# finds in WordNet (wordnet-base), which CLUE_SHEET_WORDS prints.
# Usage: sheet_test.sh RUNGLE_LADDER CLUE_SHEET_WORDS
set -uo pipefail
program=$1
clue_words=$2
ci=${CI:-}
if ! command -v pdftotext > /dev/null || ! command -v pdfinfo > /dev/null; then
  if [ "$ci" = true ]; then echo "FAIL: pdftotext and pdfinfo are missing (poppler-utils)"; exit 1; fi
  echo "skipped: pdftotext and pdfinfo are not installed (poppler-utils)"
  exit 77
fi
if ! "$program" --help | grep -q -- --sheet; then
  echo "skipped: this rungle-ladder was built without cairo, so without --sheet"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'cat\ncot\ncog\ndog\ndig\nzebra\ncart\n' > "$work/words.txt"
# A clue ladder one of whose rungs WordNet does not know.
printf 'cat\ncxt\ncxg\n' > "$work/unknown.txt"
words=(--words "$work/words.txt")
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the program (in the C locale unless told otherwise) with standard
# error kept in $work/stderr; its status in $status.
run() {
  env LC_ALL= LANG=C LANGUAGE= "$@" 2> "$work/stderr" > /dev/null
  status=$?
}

# The text of those pages as laid out, blanks taken out: the key's letters,
# one a box, then read as the words they spell.
page_text() { # FILE FIRST LAST
  pdftotext -layout -f "$2" -l "$3" "$1" - 2> /dev/null | tr -d ' '
}

# The same in the order it was drawn, lines joined: a clue's lines follow
# one another even where they wrap beside another puzzle's.
drawn_text() { # FILE FIRST LAST
  pdftotext -raw -f "$2" -l "$3" "$1" - 2> /dev/null | tr -d ' \n'
}

pages_of() {
  pdfinfo "$1" 2> /dev/null | sed -n 's/^Pages: *//p'
}

# A sheet on a page and its key on the last: the puzzles' starting words
# and goals, the key's heading and its filled-in rungs (their letters one a
# box, read back with blanks between them), and no answers on the puzzles'
# page.
check_sheet() { # NAME FILE WORDS_ON_THE_SHEET ANSWERS_IN_THE_KEY
  local name=$1 file=$2 sheet_words=$3 answers=$4 pages sheet key word
  [ -s "$file" ] || { fail "$name: no PDF written"; return; }
  pages=$(pages_of "$file")
  sheet=$(page_text "$file" 1 $((pages - 1)))
  key=$(page_text "$file" "$pages" "$pages")
  for word in $sheet_words; do
    grep -q -- "$word" <<< "$sheet" || fail "$name: '$word' is not on the sheet"
  done
  grep -q 'Answerkey' <<< "$key" || fail "$name: the last page ($pages) is not the answer key"
  grep -q 'Answerkey' <<< "$sheet" && fail "$name: the answer key is before the last page"
  grep -q 'Name:' <<< "$sheet" || fail "$name: no line for the name"
  for word in $answers; do
    grep -q -- "$word" <<< "$key" || fail "$name: the key lacks the rung '$word'"
    grep -q -- "$word" <<< "$sheet" && fail "$name: the answer '$word' shows on the sheet"
  done
}

# A typed pair, as the solver takes it.
run "$program" "${words[@]}" --sheet "$work/pair.pdf" ' Cat' 'DOG'
[ "$status" = 0 ] || fail "a typed pair: status $status, $(cat "$work/stderr")"
check_sheet "a typed pair" "$work/pair.pdf" "cat dog" "cot cog"
[ "$(pages_of "$work/pair.pdf")" = 2 ] || fail "a typed pair: $(pages_of "$work/pair.pdf") pages, not 2"

# Puzzle codes, repeated as --code CODE: one puzzle each, in their order.
code1=$("$program" "${words[@]}" --code cat dog)
code2=$("$program" "${words[@]}" --code dig cot)
run "$program" "${words[@]}" --sheet "$work/codes.pdf" --code "$code1" --code "$code2"
[ "$status" = 0 ] || fail "codes: status $status, $(cat "$work/stderr")"
check_sheet "codes" "$work/codes.pdf" "cat dog dig cot" "cog"
grep -q '1\.cat2\.dig' <<< "$(page_text "$work/codes.pdf" 1 1)" ||
  fail "codes: the puzzles are not numbered in the codes' order"

# Drawn as New Game draws them: four unless told.
for count in "" 1 3; do
  run "$program" "${words[@]}" --sheet "$work/drawn$count.pdf" ${count:+--count $count}
  [ "$status" = 0 ] || fail "drawn ${count:-4}: status $status, $(cat "$work/stderr")"
  text=$(page_text "$work/drawn$count.pdf" 1 1)
  for n in 1 2 3 4; do
    if [ "$n" -le "${count:-4}" ]; then
      grep -q "$n\.[a-z]" <<< "$text" || fail "drawn ${count:-4}: no puzzle $n"
    else
      grep -q "$n\.[a-z]" <<< "$text" && fail "drawn ${count:-4}: a puzzle $n"
    fi
  done
done

# Clue ladders, when WordNet is here: each rung's clue beside it on the
# sheet, as the game finds it; the key shows the answers alone.
wordnet=${WNSEARCHDIR:-/usr/share/wordnet}
if [ -r "$wordnet/index.noun" ] && [ -r "$wordnet/data.noun" ]; then
  has_wordnet=true
elif [ "$ci" = true ]; then
  fail "WordNet's files are missing from $wordnet (wordnet-base)"
  has_wordnet=false
else
  echo "skipped clue ladders: WordNet's files are not in $wordnet (wordnet-base)"
  has_wordnet=false
fi

# Each clue of the words given shows, whole, on the sheet's first page and
# nowhere on its key.
check_clues() { # NAME FILE WORD...
  local name=$1 file=$2 clue sheet key
  shift 2
  sheet=$(drawn_text "$file" 1 1)
  key=$(drawn_text "$file" "$(pages_of "$file")" "$(pages_of "$file")")
  "$clue_words" clues "$@" > "$work/clues.txt" || fail "$name: a rung of $* has no clue"
  while IFS= read -r clue; do
    clue=${clue// /}
    [ -n "$clue" ] || continue
    grep -qF -- "$clue" <<< "$sheet" || fail "$name: the clue '$clue' is not on the sheet"
    grep -qF -- "$clue" <<< "$key" && fail "$name: the clue '$clue' is in the answer key"
  done < "$work/clues.txt"
}

ladder_code=$("$clue_words" code cat cot cog dog)
if [ "$has_wordnet" = true ]; then
  # A clue ladder's code beside a pair's: the clue ladder's rungs with their
  # clues, the pair's without.
  run "$program" "${words[@]}" --sheet "$work/clues.pdf" --code "$ladder_code" "$code2"
  [ "$status" = 0 ] || fail "a clue ladder's code: status $status, $(cat "$work/stderr")"
  check_sheet "a clue ladder's code" "$work/clues.pdf" "cat dog dig cot" "cog"
  check_clues "a clue ladder's code" "$work/clues.pdf" cot cog
  [ "$(pages_of "$work/clues.pdf")" = 2 ] || fail "a clue ladder's code: $(pages_of "$work/clues.pdf") pages, not 2"
  # The words of WordNet 3.0, as a check on the helper itself.
  grep -qF 'asheathworntoprotectafinger' <<< "$(drawn_text "$work/clues.pdf" 1 1)" ||
    fail "a clue ladder's code: not cot's clue, 'a sheath worn to protect a finger'"

  # Drawn from the shipped lists as Game > Clue Ladder draws them: four
  # unless told, each with its starting word, goal and clues, read back from
  # the key (its number and starting word, its rungs a letter a box, its
  # goal).
  for count in "" 1; do
    file=$work/drawn-clues$count.pdf
    run "$program" --sheet "$file" --clue-ladders ${count:+--count $count}
    [ "$status" = 0 ] || fail "drawn clue ladders ${count:-4}: status $status, $(cat "$work/stderr")"
    [ -s "$file" ] || { fail "drawn clue ladders ${count:-4}: no PDF written"; continue; }
    pdftotext -raw -f "$(pages_of "$file")" -l "$(pages_of "$file")" "$file" - > "$work/key.txt"
    puzzles=0 rungs=() start=
    while IFS= read -r line; do
      if [[ "$line" =~ ^[0-9]+\.\ ([a-z]+)$ ]]; then
        start=${BASH_REMATCH[1]} rungs=() puzzles=$((puzzles + 1))
      elif [[ "$line" =~ ^([a-z]\ )+[a-z]$ ]]; then
        rungs+=("${line// /}")
      elif [ -n "$start" ] && [[ "$line" =~ ^[a-z]+$ ]]; then
        check_sheet "drawn clue ladder $puzzles" "$file" "$puzzles.$start $line" ""
        [ ${#rungs[@]} -gt 0 ] || fail "drawn clue ladder $puzzles: no rungs in the key"
        check_clues "drawn clue ladder $puzzles" "$file" "${rungs[@]}"
        start=
      fi
    done < "$work/key.txt"
    [ "$puzzles" = "${count:-4}" ] || fail "drawn clue ladders ${count:-4}: $puzzles in the key"
  done

  # A list whose common words make no clue ladder of the length: a
  # refusal, at once, and no file.
  rm -f "$work/refused.pdf"
  run "$program" "${words[@]}" --sheet "$work/refused.pdf" --clue-ladders
  [ "$status" = 1 ] && grep -q "^rungle-ladder: no more clue ladders could be drawn" "$work/stderr" ||
    fail "no clue ladder to draw: status $status, $(cat "$work/stderr")"
  [ -e "$work/refused.pdf" ] && fail "no clue ladder to draw: a file was written"
fi

# The paper of the locale: Letter in the United States, A4 in Germany.
for row in "en_US.UTF-8|612 x 792" "de_DE.UTF-8|595.276 x 841.89" "C|595.276 x 841.89"; do
  locale=${row%%|*} size=${row#*|}
  if ! locale -a 2> /dev/null | grep -qix "${locale/UTF-8/utf8}\|$locale"; then
    if [ "$ci" = true ]; then fail "the locale $locale is missing (locales-all)"; else echo "skipped $locale: not installed"; fi
    continue
  fi
  env LC_ALL= LANG=C LC_PAPER="$locale" "$program" "${words[@]}" --sheet "$work/paper.pdf" cat dog 2> "$work/stderr"
  got=$(pdfinfo "$work/paper.pdf" | sed -n 's/^Page size: *//p')
  [[ "$got" == "$size pts"* ]] || fail "LC_PAPER=$locale: page size '$got', not $size"
done

# In the player's language, from the game's catalogs beside the program.
if [ -f "$(dirname "$program")/../locale/de/LC_MESSAGES/rungle.mo" ] && locale -a | grep -qix 'de_DE.utf8'; then
  env LC_ALL= LANG=de_DE.UTF-8 LANGUAGE= "$program" "${words[@]}" --sheet "$work/de.pdf" cat dog 2> "$work/stderr"
  grep -q 'Wortleitern' <<< "$(page_text "$work/de.pdf" 1 1)" || fail "German: no German title"
  grep -q 'Lösungen' <<< "$(page_text "$work/de.pdf" 2 2)" || fail "German: no German answer key"
else
  echo "skipped German: no German catalog or locale here"
fi

# Refusals: the status, the reason on standard error, and no file.
cases=(
  "1|there is no possible path between these words.|cat zebra"
  "2|is not in the dictionary|cat qzx"
  "2|A puzzle needs two different words, not \"cat\" twice.|cat CAT"
  "2|a sheet takes two words|cat"
  "2|a sheet takes two words|cat dog cog"
  "2|This is not a puzzle code|--code NOTACODE"
  "2|a sheet takes one to four puzzle codes, not 5|--code $code1 $code1 $code1 $code1 $code1"
  "2|--count must be 1 to 4, not 5|--count 5"
  "2|--count must be 1 to 4, not 0|--count 0"
  "2|is not a correct numeric value|--count many"
  "2|--count is for drawn puzzles|--count 2 cat dog"
  "2|--meanings does not go with --sheet|--meanings cat dog"
  "2|Unknown long option 'clues'|--clues $work/missing.txt cat dog"
  "2|--clue-ladders is for drawn puzzles|--clue-ladders cat dog"
  "2|--clue-ladders is for drawn puzzles|--clue-ladders --code $ladder_code"
)
for row in "${cases[@]}"; do
  IFS='|' read -r expected reason args <<< "$row"
  rm -f "$work/refused.pdf"
  eval "set -- $args"
  run "$program" "${words[@]}" --sheet "$work/refused.pdf" "$@"
  [ "$status" = "$expected" ] || fail "--sheet $args: status $status, not $expected"
  grep -q "^rungle-ladder: .*$reason" "$work/stderr" || fail "--sheet $args: no '$reason' in '$(cat "$work/stderr")'"
  [ -e "$work/refused.pdf" ] && fail "--sheet $args: a file was written"
done
run "$program" "${words[@]}" --sheet '' cat dog
[ "$status" = 2 ] && grep -q '^rungle-ladder: --sheet needs a file name' "$work/stderr" ||
  fail "--sheet '': status $status, $(cat "$work/stderr")"
run "$program" "${words[@]}" --count 2 cat dog
[ "$status" = 2 ] && grep -q '^rungle-ladder: --count goes with --sheet' "$work/stderr" ||
  fail "--count without --sheet: status $status, $(cat "$work/stderr")"
run "$program" --clue-ladders
[ "$status" = 2 ] && grep -q '^rungle-ladder: --clue-ladders goes with --sheet' "$work/stderr" ||
  fail "--clue-ladders without --sheet: status $status, $(cat "$work/stderr")"

# Clue ladders without WordNet, or with a rung it does not know: refused,
# not printed as bare pairs.
no_wordnet=(WNSEARCHDIR="$work/no-wordnet")
cases=(
  "clue ladders need WordNet's definitions, which are not in $work/no-wordnet|${no_wordnet[*]} $program ${words[*]} --code $ladder_code"
  "clue ladders need WordNet's definitions, which are not in $work/no-wordnet|${no_wordnet[*]} $program --clue-ladders"
)
if [ "$has_wordnet" = true ]; then
  cases+=("the rung \"cxt\" of this clue ladder has no clue|$program --words $work/unknown.txt --code $("$clue_words" code cat cxt cxg)")
fi
for row in "${cases[@]}"; do
  IFS='|' read -r reason command <<< "$row"
  rm -f "$work/refused.pdf"
  eval "set -- $command"
  run "$@" --sheet "$work/refused.pdf"
  [ "$status" = 2 ] || fail "$command: status $status, not 2"
  grep -qF "$reason" "$work/stderr" && grep -q '^rungle-ladder: ' "$work/stderr" ||
    fail "$command: no '$reason' in '$(cat "$work/stderr")'"
  [ -e "$work/refused.pdf" ] && fail "$command: a file was written"
done

# A sheet that cannot be written: exit 3, nothing left behind, and a sheet
# already there untouched, whether the folder is missing, the name is a
# folder's, or the disk fills (the size limit stands in for a full one).
mkdir -p "$work/out/taken.pdf"
echo "an older sheet" > "$work/out/old.pdf"
run "$program" "${words[@]}" --sheet "$work/out/missing/sheet.pdf" cat dog
[ "$status" = 3 ] && grep -q "^rungle-ladder: $work/out/missing/sheet.pdf could not be written" "$work/stderr" ||
  fail "a missing folder: status $status, $(cat "$work/stderr")"
run "$program" "${words[@]}" --sheet "$work/out/taken.pdf" cat dog
[ "$status" = 3 ] || fail "a folder's name: status $status"
[ -d "$work/out/taken.pdf" ] || fail "a folder's name: the folder is gone"
(
  trap '' XFSZ
  ulimit -f 4
  env LC_ALL= LANG=C "$program" "${words[@]}" --sheet "$work/out/old.pdf" cat dog 2> "$work/stderr"
)
status=$?
[ "$status" = 3 ] && grep -q "^rungle-ladder: $work/out/old.pdf could not be written" "$work/stderr" ||
  fail "a full disk: status $status, $(cat "$work/stderr")"
[ "$(cat "$work/out/old.pdf")" = "an older sheet" ] || fail "a full disk: the older sheet was changed"
leftovers=$(find "$work/out" -mindepth 1 -maxdepth 1 ! -name old.pdf ! -name taken.pdf)
[ -z "$leftovers" ] || fail "failed writes left files behind: $leftovers"
# And a write that succeeds replaces it whole.
run "$program" "${words[@]}" --sheet "$work/out/old.pdf" cat dog
[ "$status" = 0 ] && [ "$(head -c 5 "$work/out/old.pdf")" = "%PDF-" ] || fail "the older sheet was not replaced"

[ $failures = 0 ] && echo "all rungle-ladder --sheet cases passed"
exit $((failures > 0))
