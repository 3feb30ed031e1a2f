#!/usr/bin/env bash
# Fails when a translation is missing, unfinished, or drops or adds a placeholder:
#   - the catalog (translations/catalog_uk.po, catalog_en.po): msgfmt's checks, which compare the
#     %1..%9 of every entry (flagged qt-format) with its source, and its counts: every message
#     translated, none fuzzy or untranslated (the catalog's own test checks the same against the
#     texts compiled into the programs);
#   - the window (translations/orvanta_uk.ts, orvanta_en.ts): lupdate run afresh over app/ and ui/
#     finds no text the files lack and none they keep that the code no longer has; every message
#     has a finished translation (lrelease's counts); each translation quotes the %1..%9 its source
#     quotes.
# Run by CTest (translations.complete); scripts/update-translations.sh mends what it reports.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
  echo "check-translations: $*" >&2
  status=1
}

for language in uk en; do
  po=translations/catalog_$language.po
  if ! stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    fail "$po: $stats"
    continue
  fi
  case "$stats" in
    *fuzzy* | *untranslated*) fail "$po: $stats" ;;
  esac
done

# Every message of a .ts file as "source<TAB>translation<TAB>kind", one a line, newlines escaped.
messages() {
  perl -0777 -ne '
    while (/<message\b[^>]*>(.*?)<\/message>/gs) {
      my $m = $1;
      my ($source) = $m =~ /<source>(.*?)<\/source>/s;
      my ($attrs, $translation) = $m =~ /<translation([^>]*)>(.*?)<\/translation>/s;
      if (!defined $translation) { ($attrs) = $m =~ /<translation([^>]*)\/>/s; $translation = ""; }
      my ($kind) = ($attrs // "") =~ /type="([a-z]+)"/;
      s/\n/\\n/g for ($source, $translation);
      print "$source\t$translation\t", ($kind // "finished"), "\n";
    }' "$1"
}

for language in uk en; do
  ts=translations/orvanta_$language.ts
  if [ ! -f "$ts" ]; then
    fail "$ts is missing"
    continue
  fi
  cp "$ts" "$scratch/fresh.ts"
  scripts/lupdate.sh "$language" "$scratch/fresh.ts"
  if ! diff <(messages "$ts" | cut -f1,3 | sort) <(messages "$scratch/fresh.ts" | cut -f1,3 | sort) \
    >"$scratch/diff"; then
    fail "$ts is not current with the code (run scripts/update-translations.sh):"
    grep '^[<>]' "$scratch/diff" | head -20 >&2
  fi
  unfinished=$(messages "$ts" | awk -F'\t' '$3 != "finished" || $2 == ""' | wc -l)
  [ "$unfinished" -eq 0 ] || fail "$ts: $unfinished messages unfinished or untranslated"
  messages "$ts" | while IFS=$'\t' read -r source translation kind; do
    [ "$kind" = finished ] || continue
    a=$(grep -o '%[1-9]' <<<"$source" | sort | tr -d '\n' || true)
    b=$(grep -o '%[1-9]' <<<"$translation" | sort | tr -d '\n' || true)
    [ "$a" = "$b" ] || echo "$ts: the placeholders of \"$source\" ($a) differ in \"$translation\" ($b)"
  done >"$scratch/placeholders"
  if [ -s "$scratch/placeholders" ]; then
    fail "$(cat "$scratch/placeholders")"
  fi
done

[ "$status" -eq 0 ] && echo "check-translations: every text translated into Ukrainian and English"
exit "$status"
