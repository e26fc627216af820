#!/usr/bin/env bash
# scripts/make_word_list.sh: its output is the shipped list, it holds none of
# the kinds of word it leaves out, it keeps what only looks like them, it
# keeps every common word, and every entry of the block list can match.
# Usage: word_list_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! bash "$source_dir/scripts/make_word_list.sh" "$work" > "$work/report" 2> "$work/stderr"; then
  cat "$work/stderr" >&2
  echo "FAIL: make_word_list.sh failed" >&2
  exit 1
fi
list=$work/word_list.txt
cmp -s "$list" "$source_dir/data/word_list.txt" ||
  fail "data/word_list.txt is not what scripts/make_word_list.sh makes: run it"
cmp -s "$work/word_list.COPYRIGHT" "$source_dir/data/word_list.COPYRIGHT" ||
  fail "data/word_list.COPYRIGHT is not what scripts/make_word_list.sh makes"
LC_ALL=C sort -uc "$list" || fail "the list is not sorted, one word a line"
bad=$(LC_ALL=C grep -cvE '^[a-z]+$' "$list")
[ "$bad" = 0 ] || fail "$bad entries are not made of a to z only (contractions, names)"
grep -q 'words written to' "$work/report" || fail "no counts printed: $(cat "$work/report")"

# Reason | words that must be gone. Contractions and proper names hold no
# entry of a to z only: the check of every entry above covers them.
gone=(
  "abbreviation|bldg kg gm hgt ht etc"
  "Roman numeral|xiv xxi xxv lxiv"
  "single letter|b c k z"
  "plural of a letter|cs gs ms ts"
  "jargon|bogon boxen blammo"
  "spelling variant|ageing adaptor abridgement"
  "ethnic slur|chink coolie paleface"
  "slur for sex or sexuality|fagot hos"
  "disability slur|retard retarded spastic midget"
)
# Reason | words that look like those and must stay.
kept=(
  "the two one-letter words|a i"
  "two-letter words ending in s|as is us"
  "a harmless sense of a word also used as an insult|tit cock paddy spade"
  "a blocked slur's other forms, read in their harmless sense|chinked retarding"
  "a word holding a blocked word|squawk cocktail"
  "American spellings|aging adapter abridgment color"
)
for row in "${gone[@]}"; do
  for word in ${row#*|}; do
    ! grep -qx "$word" "$list" || fail "$word (${row%%|*}) is in the list"
  done
done
for row in "${kept[@]}"; do
  for word in ${row#*|}; do
    grep -qx "$word" "$list" || fail "$word (${row%%|*}) is missing from the list"
  done
done
blocked=$(LC_ALL=C grep -Ev '^(#|$)' "$source_dir/data/word_list.blocked" | LC_ALL=C sort -u)
[ -n "$blocked" ] || fail "the block list is empty"
# Matching is exact, so an entry with a capital, a blank or a carriage
# return, or one that no SCOWL list holds at any size, blocks nothing.
malformed=$(echo "$blocked" | LC_ALL=C grep -vE '^[a-z]+$' | cat -A | tr '\n' ' ')
[ -z "$malformed" ] || fail "block list entries not made of a to z only: $malformed"
LC_ALL=C cat /usr/share/dict/scowl/*words.* | LC_ALL=C grep -E '^[a-z]+$' |
  LC_ALL=C sort -u > "$work/scowl_words"
unknown=$(LC_ALL=C comm -23 <(echo "$blocked") "$work/scowl_words" | head -5 | cat -A | tr '\n' ' ')
[ -z "$unknown" ] || fail "block list entries that SCOWL never holds (typos?): $unknown"
in_list=$(LC_ALL=C comm -12 "$list" <(echo "$blocked"))
[ -z "$in_list" ] || fail "blocked words in the list: $in_list"

missing=$(LC_ALL=C comm -23 "$source_dir/data/common_words.txt" "$list" | head -5)
[ -z "$missing" ] || fail "common words missing from the list: $missing"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "word list: all checks passed"
