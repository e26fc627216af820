#!/usr/bin/env bash
# Regenerates data/common_words.txt: the words of SCOWL's two smallest sizes (10
# and 20: the words most people know), English and American spellings,
# made only of the letters a to z and also in data/word_list.txt, one per
# line, sorted. Needs Debian's scowl package.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
scowl=/usr/share/dict/scowl
if [ ! -d "$scowl" ]; then
  echo "$scowl is missing: install the scowl package (apt-get install scowl)" >&2
  exit 1
fi
sources=()
for kind in english american; do
  for size in 10 20; do
    sources+=("$scowl/$kind-words.$size")
  done
done
LC_ALL=C cat "${sources[@]}" | LC_ALL=C grep -E '^[a-z]+$' | LC_ALL=C sort -u |
  LC_ALL=C comm -12 - "$here/data/word_list.txt" > "$here/data/common_words.txt"
{
  echo "data/common_words.txt is made by scripts/make_common_words.sh from the"
  echo "SCOWL word lists (sizes 10 and 20) of Debian's scowl package."
  echo "Their copyright and licence notice follows."
  echo
  cat /usr/share/doc/scowl/copyright
} > "$here/data/common_words.COPYRIGHT"
echo "$(wc -l < "$here/data/common_words.txt") words written to data/common_words.txt"
