#!/usr/bin/env bash
# Cross-builds the core, orvanta-cli.exe and the core tests for 64-bit Windows with MinGW-w64 into
# build-windows/ (or the folder given as BUILD_DIR), GoogleTest from Debian's googletest sources
# with the same compiler, everything linked statically so that each .exe runs alone. Then packs
# orvanta-cli.exe with its README into dist/orvanta-cli-windows-x64.zip.
# Extra arguments go to CMake. The window is not built: Qt for Windows is not available here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" windows
build=${BUILD_DIR:-$root/build-windows}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORVANTA_WINDOW=OFF -DORVANTA_BENCH=OFF \
  -DORVANTA_GTEST_SOURCE=/usr/src/googletest "${launcher[@]}" "$@" >/dev/null
ninja -C "$build" -j"${JOBS:-$(nproc)}"

dist="$root/dist"
stage="$build/dist/orvanta-cli"
rm -rf "$stage"
mkdir -p "$stage" "$dist"
# The symbols stay in the build; the packed program is half the size without them.
x86_64-w64-mingw32-strip -o "$stage/orvanta-cli.exe" "$build/cli/orvanta-cli.exe"
# Windows readers expect CR LF line ends in a text file.
sed 's/$/\r/' "$root/packaging/windows/README.txt" > "$stage/README.txt"
rm -f "$dist/orvanta-cli-windows-x64.zip"
(cd "$build/dist" && zip -q -r -X "$dist/orvanta-cli-windows-x64.zip" orvanta-cli)
echo "$dist/orvanta-cli-windows-x64.zip"
