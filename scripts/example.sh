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
trap 'kill "$sim_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
"$build/sim/orvanta-sim" --model Neon --number 1 >"$scratch/sim.out" &
sim_pid=$!
for _ in $(seq 50); do
  [ -s "$scratch/sim.out" ] && break
  sleep 0.1
done
device=$(head -n 1 "$scratch/sim.out")
[ -n "$device" ] || { echo "orvanta-sim printed no device" >&2; exit 1; }

"$example_build/goods_roundtrip" "$device" "$scratch/goods.art" Neon
echo "goods_roundtrip: the three goods came back as written"
