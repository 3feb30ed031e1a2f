#!/usr/bin/env bash
# Builds the programs of examples/ against the core as `cmake --install` puts it, in a prefix inside
# the build folder, and runs the goods round trip against a simulated register.
#   scripts/example.sh [BUILD_DIR]   (default: build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${BUILD_DIR:-$root/build}}" && pwd)
prefix="$build/example-install"
example_build="$build/example-build"

rm -rf "$prefix"
# Quiet when all goes well; the whole output when a step fails.
quiet() {
  local log
  log=$("$@" 2>&1) || { printf '%s\n' "$log" >&2; return 1; }
}
quiet cmake --install "$build" --prefix "$prefix"
quiet cmake -S "$root/examples/goods_roundtrip" -B "$example_build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
quiet ninja -C "$example_build"

scratch=$(mktemp -d)
# shellcheck source=scripts/simulator.sh
. "$root/scripts/simulator.sh"
trap 'stop_simulator; rm -rf "$scratch"' EXIT
start_simulator "$build" "$scratch" --model Neon --number 1

"$example_build/goods_roundtrip" "$device" Neon
echo "goods_roundtrip: the three goods came back as written"
