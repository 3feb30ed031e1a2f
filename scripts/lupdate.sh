#!/usr/bin/env bash
# scripts/lupdate.sh LANGUAGE TS_FILE: brings a Qt translation file of the window up to date with
# the texts of app/ and ui/ (Russian sources; the ui/ descriptions mark theirs with ORVANTA_TR, which
# stands for QT_TRANSLATE_NOOP there, since ui/ is plain C++). Used by update-translations.sh and by
# check-translations.sh, so that both see the same texts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
  echo "lupdate.sh: lupdate not found (scripts/install-deps.sh build installs qt6-l10n-tools)" >&2
  exit 1
fi
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=ORVANTA_TR \
  -extensions cpp,h -source-language ru -target-language "$1" app ui -ts "$2" 2>&1 |
  grep -v 'Ignoring definition of undeclared qualified class' >&2 || true
