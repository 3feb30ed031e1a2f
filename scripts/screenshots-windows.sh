#!/usr/bin/env bash
# Saves pictures of orvanta.exe under Wine with the Windows platform and style on a virtual display,
# as scripts/screenshots.sh does for Linux: as the window starts, then connected through COM5 to a
# simulated register once for each of the five models, with the About, transfer error, SD-card
# sales and profile windows. The window grabs itself (hidden option --screenshots).
#
# Usage: scripts/screenshots-windows.sh [OUTPUT_DIR] [--lang ru|uk|en]
#   OUTPUT_DIR defaults to build-windows/screenshots; the window speaks Russian unless --lang names
#   another language (Wine's own interface language would choose English otherwise).
# Needs scripts/build-windows.sh (the runnable folder) and the Linux build's orvanta-sim (build/, or
# BUILD_DIR); the Wine prefix is the one scripts/test-windows.sh makes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
windows=${WINDOWS_BUILD_DIR:-$root/build-windows}
linux=${BUILD_DIR:-$root/build}
lang=ru
out=
while [ $# -gt 0 ]; do
  case "$1" in
    --lang)
      [ $# -ge 2 ] || { echo "screenshots-windows.sh: --lang needs ru, uk or en" >&2; exit 1; }
      lang=$2
      shift 2
      ;;
    --lang=*) lang=${1#--lang=}; shift ;;
    *) out=$1; shift ;;
  esac
done
out=$(realpath -m "${out:-$windows/screenshots}")
program=$windows/dist/orvanta/orvanta.exe
if [ ! -f "$program" ] || [ ! -x "$linux/sim/orvanta-sim" ]; then
  echo "build first: scripts/build-windows.sh and scripts/build.sh" >&2
  exit 1
fi
export WINEPREFIX=$windows/wine-prefix WINEDEBUG=-all QT_QPA_PLATFORM=windows
# The window speaks the user's display language: Russian, unless --lang is passed on.
source "$root/scripts/wine-locale.sh"
use_wine_locales "$windows/locales"
mkdir -p "$out" "$WINEPREFIX"

# A settings file in the scratch current folder keeps the prefix's own one as it is.
work=$(mktemp -d)
# shellcheck source=scripts/simulator.sh
. "$root/scripts/simulator.sh"
trap 'stop_simulator; wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
touch "$work/Orvanta.ini"
start_simulator "$linux" "$work" --model Neon --number 1
ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"

cd "$work"
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  wineserver -p
  wine "$1" --lang "$3" --screenshots "$(winepath -w "$2")"
  for model in 0 1 2 3 4; do
    wine "$1" --lang "$3" --port COM5 --model "$model" --connect --screenshots "$(winepath -w "$2")"
  done
  wineserver -k' sh "$program" "$out" "$lang"
echo "pictures in $out"
