#!/usr/bin/env bash
# Saves a picture of every shown page of the window under a virtual display (Xvfb): first as the
# window starts, then connected to a simulated register once for each of the five models, and the
# About, transfer error, SD-card sales, profile and fleet windows. No screenshot tool is needed: the
# window grabs itself (hidden option --screenshots).
#
# Usage: scripts/screenshots.sh [OUTPUT_DIR] [--lang ru|uk|en]
#   OUTPUT_DIR defaults to screenshots/ in the build folder. With --lang the window speaks that
#   language (by default Russian, whatever the system's is), so that a translator sees where a text
#   is too long for the place its control has.
# The build folder is build/ or BUILD_DIR; it is built first when the programs are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
lang=ru
out=
while [ $# -gt 0 ]; do
  case "$1" in
    --lang)
      [ $# -ge 2 ] || { echo "screenshots.sh: --lang needs ru, uk or en" >&2; exit 1; }
      lang=$2
      shift 2
      ;;
    --lang=*) lang=${1#--lang=}; shift ;;
    *) out=$1; shift ;;
  esac
done
out=$(realpath -m "${out:-$build/screenshots}")

if [ ! -x "$build/app/orvanta" ] || [ ! -x "$build/sim/orvanta-sim" ]; then
  "$root/scripts/build.sh"
fi
mkdir -p "$out"

# The window keeps its settings file in the current folder when one is there, else in the user's
# configuration folder; a scratch folder for both keeps the user's own file as it is.
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
# shellcheck source=scripts/simulator.sh
. "$root/scripts/simulator.sh"
trap 'stop_simulator; rm -rf "$work"' EXIT
start_simulator "$build" "$work" --model Neon --number 1

cd "$work"
xvfb-run -a "$build/app/orvanta" --lang "$lang" --screenshots "$out"
for model in 0 1 2 3 4; do
  xvfb-run -a "$build/app/orvanta" --lang "$lang" --port "$device" --model "$model" --connect --screenshots "$out"
done
echo "pictures in $out"
