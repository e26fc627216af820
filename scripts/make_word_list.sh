#!/usr/bin/env bash
# Regenerates the shipped word list, word_list.txt, from SCOWL (Debian's scowl
# package): the words of its English and American word lists of sizes 10 to
# 50 (the size Debian's wamerican list is made at) that are made only of the
# letters a to z, one per line, sorted; then without
#   - single letters other than "a" and "i",
#   - the plurals of letters ("cs", "gs", "ts"; "as", "is" and "us" stay),
#   - the words of data/word_list.blocked (slurs and obscenities).
# SCOWL's abbreviation, contraction, proper-name, Roman-numeral, jargon and
# spelling-variant lists are not read. It prints how many words each reason
# took away from what wamerican holds (the same size with those lists), and
# writes word_list.COPYRIGHT beside the list.
#   scripts/make_word_list.sh [folder]   (default data/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/data}
scowl=/usr/share/dict/scowl
blocked=$here/data/word_list.blocked
size=50
if [ ! -d "$scowl" ]; then
  echo "$scowl is missing: install the scowl package (scripts/setup.sh does)" >&2
  exit 1
fi
mkdir -p "$out"
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The a-to-z words of SCOWL's lists KIND-CATEGORY.N for every N up to $size.
lists_up_to_size() {
  local category=$1 kind n file
  shift
  for kind in "$@"; do
    for n in 10 20 35 40 50 55 60 70 80 95; do
      file=$scowl/$kind-$category.$n
      if [ "$n" -le "$size" ] && [ -f "$file" ]; then cat "$file"; fi
    done
  done | { grep -E '^[a-z]+$' || true; } | sort -u
}

# Prints "COUNT REASON" for the words of $work/left that are in FILE, and
# takes them out of $work/left, so a word is counted under its first reason.
count_reason() {
  local reason=$1 file=$2
  comm -12 "$work/left" "$file" > "$work/gone"
  printf '%8d  %s\n' "$(wc -l < "$work/gone")" "$reason"
  comm -23 "$work/left" "$work/gone" > "$work/rest"
  mv "$work/rest" "$work/left"
}

lists_up_to_size words english american > "$work/words"
grep -Ev '^[b-hj-z]$' "$work/words" | grep -Ev '^[b-hj-tv-z]s$' |
  comm -23 - <(grep -Ev '^(#|$)' "$blocked" | sort -u) > "$out/word_list.txt"

# What wamerican holds at the same size, and why each word of it is left out.
lists_up_to_size abbreviations english american variant_1 variant_2 > "$work/abbreviations"
lists_up_to_size contractions english american variant_1 variant_2 > "$work/contractions"
{
  lists_up_to_size proper-names english american variant_1 variant_2
  lists_up_to_size upper english american variant_1 variant_2
} | sort -u > "$work/names"
lists_up_to_size roman-numerals special > "$work/roman"
lists_up_to_size hacker special > "$work/jargon"
lists_up_to_size words variant_1 variant_2 > "$work/variants"
sort -u "$work"/{words,abbreviations,contractions,names,roman,jargon,variants} > "$work/all"
comm -23 "$work/all" "$out/word_list.txt" > "$work/left"
grep -E '^[b-hj-z]$' "$work/words" > "$work/letters" || true
grep -E '^[b-hj-tv-z]s$' "$work/words" > "$work/letter_plurals" || true
grep -Ev '^(#|$)' "$blocked" | sort -u > "$work/blocked"
{
  printf '%8d  words of wamerican'"'"'s SCOWL lists (size %d) made of a to z\n' "$(wc -l < "$work/all")" "$size"
  echo "left out:"
  count_reason "single letters" "$work/letters"
  count_reason "plurals of letters" "$work/letter_plurals"
  count_reason "blocked (data/word_list.blocked)" "$work/blocked"
  count_reason "abbreviations" "$work/abbreviations"
  count_reason "contractions" "$work/contractions"
  count_reason "proper names" "$work/names"
  count_reason "Roman numerals" "$work/roman"
  count_reason "jargon (SCOWL's hacker list)" "$work/jargon"
  count_reason "spelling variants" "$work/variants"
  printf '%8d  words written to %s\n' "$(wc -l < "$out/word_list.txt")" "$out/word_list.txt"
}
if [ -s "$work/left" ]; then
  echo "make_word_list.sh: words left out for no reason: $(head -5 "$work/left" | tr '\n' ' ')" >&2
  exit 1
fi

{
  echo "data/word_list.txt is made by scripts/make_word_list.sh from the SCOWL"
  echo "word lists (English and American words, sizes 10 to $size) of Debian's"
  echo "scowl package. Their copyright and licence notice follows."
  echo
  cat /usr/share/doc/scowl/copyright
} > "$out/word_list.COPYRIGHT"
