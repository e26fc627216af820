#!/usr/bin/env bash
# Every text the player reads is in each language's catalog, translated and
# not left fuzzy: the texts are extracted from the sources afresh, as the
# template's target does, so that a text added without its translations
# fails here rather than showing in English.
#   catalogs_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
for tool in xgettext msgcmp msgattrib; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (gettext)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
mapfile -t sources < <(find ui play engine threads -name '*.cpp' -o -name '*.h' | sort)
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=wxPLURAL:1,2 --keyword=wxTRANSLATE \
  --keyword=N_ -o "$work/fresh.pot" "${sources[@]}"
failed=0
while read -r language; do
  [ -n "$language" ] || continue
  catalog=po/$language.po
  if ! msgcmp --use-untranslated "$catalog" "$work/fresh.pot" 2>"$work/missing"; then
    echo "FAIL: $catalog lacks texts of the sources:"
    head -n 20 "$work/missing" | sed 's/^/  /'
    failed=1
  fi
  untranslated=$(msgattrib --untranslated --no-obsolete "$catalog" | grep -c '^msgid ' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$catalog" | grep -c '^msgid ' || true)
  # msgattrib keeps the header's own empty msgid.
  if [ "$untranslated" -gt 1 ] || [ "$fuzzy" -gt 0 ]; then
    echo "FAIL: $catalog has $((untranslated > 0 ? untranslated - 1 : 0)) untranslated and $fuzzy fuzzy texts"
    msgattrib --untranslated --only-fuzzy --no-obsolete "$catalog" | grep '^msgid ' | head -n 20 | sed 's/^/  /'
    failed=1
  fi
  [ "$failed" -eq 1 ] || echo "ok: $catalog has every text, translated"
done < po/LINGUAS
exit "$failed"
