#!/usr/bin/env bash
# Regenerates data/word_list.txt from Debian's wamerican package: every entry
# made only of the letters a to z, one per line, sorted.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source_list=/usr/share/dict/american-english
if [ ! -r "$source_list" ]; then
  echo "$source_list is missing: install the wamerican package (scripts/setup.sh does)" >&2
  exit 1
fi
LC_ALL=C grep -E '^[a-z]+$' "$source_list" | LC_ALL=C sort -u > "$here/data/word_list.txt"
cp /usr/share/doc/wamerican/copyright "$here/data/word_list.COPYRIGHT"
echo "$(wc -l < "$here/data/word_list.txt") words written to data/word_list.txt"
