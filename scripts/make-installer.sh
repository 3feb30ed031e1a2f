#!/usr/bin/env bash
# Builds the Windows installer of Orvanta from the runnable folder of the Windows build:
#
#   scripts/make-installer.sh STAGE VERSION OUTPUT.exe
#
# STAGE is the folder to install (orvanta.exe, orvanta-cli.exe, the DLLs and plugin folders);
# every file in it is installed, and the uninstaller removes exactly those files. The icon is made
# here from packaging/icons/orvanta.svg; packaging/windows/orvanta.nsi is the installer itself.
# Prints the installer's path and size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -ne 3 ]; then
  echo "usage: $0 STAGE VERSION OUTPUT.exe" >&2
  exit 1
fi
stage=$1
version=$2
output=$3
if [ ! -f "$stage/orvanta.exe" ]; then
  echo "make-installer.sh: $stage has no orvanta.exe; build the window for Windows first (scripts/build-windows.sh)" >&2
  exit 1
fi
for tool in makensis rsvg-convert icotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "make-installer.sh: $tool is missing; scripts/install-deps.sh windows installs it" >&2
    exit 1
  fi
done
stage=$(cd "$stage" && pwd)
mkdir -p "$(dirname "$output")"
output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The icon: the sizes Windows shows in the Start menu, the taskbar, Explorer and the large views.
# The 256-pixel image stays PNG inside the .ico, as Windows expects at that size.
for size in 16 32 48 256; do
  rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$root/packaging/icons/orvanta.svg"
done
icotool -c -o "$work/orvanta.ico" "$work/16.png" "$work/32.png" "$work/48.png" -r "$work/256.png"

# The licence page shows the text as it is; Windows' text controls want CR LF.
sed 's/\r*$/\r/' "$root/LICENSE" >"$work/LICENSE.txt"

# The list of files for orvanta.nsi: each folder and file of the stage by name, to install and to
# remove again. Names with characters that NSIS reads as quotes, escapes or variables are refused.
mapfile -t files < <(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
mapfile -t folders < <(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort)
refused='["`$\\]'
for name in "${files[@]}" "${folders[@]}"; do
  if [[ $name =~ $refused ]]; then
    echo "make-installer.sh: $stage/$name: a name with a quote, a backslash or \"\$\" cannot be installed" >&2
    exit 1
  fi
done
nsis_name() { printf '%s' "${1//\//\\}"; }
# "Apps & features" shows the size in KiB: the staged files, the icon, and some 64 KiB of uninstaller.
stage_bytes=$(cd "$stage" && find . -type f -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }')
size_kb=$(((stage_bytes + $(stat -c %s "$work/orvanta.ico") + 1023) / 1024 + 64))
{
  echo "; The files of $stage, written by scripts/make-installer.sh."
  echo "!define STAGE_SIZE_KB $size_kb"
  echo "!macro OrvantaInstallFiles"
  for folder in "${folders[@]}"; do
    echo "  CreateDirectory \"\$INSTDIR\\$(nsis_name "$folder")\""
  done
  current=none
  for file in "${files[@]}"; do
    folder=$(dirname "$file")
    if [ "$folder" != "$current" ]; then
      if [ "$folder" = . ]; then echo "  SetOutPath \"\$INSTDIR\""; else echo "  SetOutPath \"\$INSTDIR\\$(nsis_name "$folder")\""; fi
      current=$folder
    fi
    echo "  File \"\${STAGE}/$file\""
  done
  echo "!macroend"
  echo "!macro OrvantaRemoveFiles"
  for file in "${files[@]}"; do
    echo "  Delete \"\$INSTDIR\\$(nsis_name "$file")\""
  done
  # The deepest folders first: a folder is removed only once it is empty.
  for ((i = ${#folders[@]} - 1; i >= 0; i--)); do
    echo "  RMDir \"\$INSTDIR\\$(nsis_name "${folders[i]}")\""
  done
  echo "!macroend"
} >"$work/files.nsh"

makensis -V2 -WX -INPUTCHARSET UTF8 \
  "-DVERSION=$version" "-DSTAGE=$stage" "-DFILES=$work/files.nsh" "-DOUTFILE=$output" \
  "-DICON=$work/orvanta.ico" "-DLICENSE=$work/LICENSE.txt" \
  "$root/packaging/windows/orvanta.nsi"

echo "$output ($(du -h "$output" | cut -f1), $(stat -c %s "$output") bytes)"
