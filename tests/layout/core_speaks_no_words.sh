#!/usr/bin/env bash
# The core returns facts and leaves the words to the catalog: no Cyrillic letter (a Russian
# sentence) and no control name of the window in the public headers or the core's folders, the
# catalog's own folder aside. Prints every line that breaks the rule.
# Usage: core_speaks_no_words.sh SOURCE_DIR FOLDER...
set -u
root=$1
shift
cd "$root" || exit 2
folders=(include/orvanta)
for folder in "$@"; do
  [ "$folder" = catalog ] || folders+=("$folder")
done
status=0
if grep -rnP '[\x{0400}-\x{04FF}]' "${folders[@]}"; then
  echo "Russian words above: they belong in catalog/texts_<subject>.def"
  status=1
fi
if grep -rnP '\b(Edit|StringGrid|CheckBox|ComboBox|Button|Label|TabSheet|ProgressBar)[0-9]+' "${folders[@]}"; then
  echo "Window control names above: the window maps its controls to the core's ids in ui/"
  status=1
fi
exit $status
