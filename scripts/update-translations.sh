#!/usr/bin/env bash
# Brings the translation files up to date with the source after texts were added or changed:
#   translations/catalog.pot       the catalog's texts (core and command line), made by the catalog
#   translations/catalog_uk.po     merged with it by msgmerge: new texts come in untranslated,
#   translations/catalog_en.po     changed ones are marked fuzzy, removed ones obsolete
#   translations/orvanta_uk.ts     the window's texts, by lupdate from app/ and ui/: every text marked
#   translations/orvanta_en.ts     ORVANTA_TR("Orvanta", "...") (ui/controls.h), read as Qt's
#                                  QT_TRANSLATE_NOOP, or QT_TRANSLATE_NOOP / translate() themselves
# Then translate what is new or marked (any PO editor, Qt Linguist), and the tests tell what is left:
#   build/tests/test_catalog --gtest_filter='Translations.*'   and   ctest -R translations
#
#   scripts/update-translations.sh [BUILD_DIR]    (default build/, configured by scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cd "$root"

[ -d "$build" ] || scripts/build.sh >/dev/null
cmake --build "$build" --target test_catalog >/dev/null
ORVANTA_TEMPLATE_OUT="$root/translations/catalog.pot" "$build/tests/test_catalog" \
  --gtest_filter='Translations.TheTemplateIsCurrent' >/dev/null || true
for language in uk en; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "translations/catalog_$language.po" translations/catalog.pot
  msgattrib --no-obsolete -o "translations/catalog_$language.po" "translations/catalog_$language.po"
  echo "catalog_$language.po: $(msgfmt --statistics -o /dev/null "translations/catalog_$language.po" 2>&1)"
done

for language in uk en; do
  scripts/lupdate.sh "$language" "translations/orvanta_$language.ts"
done
