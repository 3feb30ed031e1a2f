#!/usr/bin/env bash
# Configures and builds Orvanta into build/ (or the folder given as BUILD_DIR).
# Extra arguments go to CMake, e.g. scripts/build.sh -DORVANTA_WINDOW=OFF
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
ninja -C "$build" -j"$(nproc)"
