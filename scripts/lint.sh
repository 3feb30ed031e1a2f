#!/usr/bin/env bash
# The house checks that need no test run:
#   - formatting: every C++ file git knows is as clang-format (.clang-format) leaves it;
#   - clang-tidy (.clang-tidy) over the core library's sources, with the compile commands of the
#     build folder (build/, or BUILD_DIR; configured here when it has none).
# Usage: scripts/lint.sh [--format-only]. The exit status is 1 when a check found anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" lint
build=${BUILD_DIR:-$root/build}
cd "$root"

echo "== clang-format"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files as formatted"
[ "${1:-}" = "--format-only" ] && exit 0

echo "== clang-tidy over the core"
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
# The core's own sources of this system's platform layer; the Windows layer is checked by its
# cross-build's warnings, and the Qt picture reader is not part of the core.
core_folders=$(sed -n 's/^set(ORVANTA_CORE_FOLDERS \(.*\))$/\1/p' cmake/Core.cmake)
mapfile -t core < <(for folder in $core_folders; do git ls-files "$folder/*.cpp"; done | grep -v '/win_\|/qt/')
run-clang-tidy -p "$build" -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "${core[@]}" \
  >"$build/clang-tidy.log" 2>&1 || status=$?
if grep -q "error:\|warning:" "$build/clang-tidy.log" || [ "${status:-0}" -ne 0 ]; then
  grep -A4 "error:\|warning:" "$build/clang-tidy.log" | sed 's/\x1b\[[0-9;]*m//g'
  echo "clang-tidy: findings above (the whole output: $build/clang-tidy.log)" >&2
  exit 1
fi
echo "clang-tidy: ${#core[@]} core files, nothing found"
