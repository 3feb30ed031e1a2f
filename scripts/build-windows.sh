#!/usr/bin/env bash
# Cross-builds Orvanta for 64-bit Windows with MinGW-w64 into build-windows/ (or the folder given as
# BUILD_DIR): the core, orvanta-cli.exe, the window orvanta.exe against Qt for Windows, and the tests
# (GoogleTest from Debian's sources with the same compiler). Then lays out the runnable folder
# build-windows/dist/orvanta (both programs, the Qt DLLs and plugins they load, the compiler's
# runtime DLLs the window imports) and packs dist/orvanta-windows-x64.zip,
# dist/orvanta-cli-windows-x64.zip (orvanta-cli.exe alone: it links its runtime statically) and
# the installer dist/orvanta-setup-VERSION-x64.exe.
#
# Qt for Windows comes from QT_WINDOWS_DIR when set, else from ../shared/qt6-mingw-6.4.2 beside the
# project when it is there, else it is built once with scripts/build-qt-windows.sh into
# ~/.cache/orvanta/qt6-mingw-6.4.2 (about 45 minutes on 2 cores).
# Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" windows
build=${BUILD_DIR:-$root/build-windows}
source "$root/scripts/windows-runtime.sh"

qt=$(qt_windows_dir)
if [ ! -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "== Qt for Windows is not at $qt: building it there (about 45 minutes on 2 cores)"
  "$root/scripts/build-qt-windows.sh" "$qt"
fi
echo "== Qt for Windows: $qt"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORVANTA_WINDOW=ON -DORVANTA_QT_WINDOWS_DIR="$qt" -DORVANTA_BENCH=OFF \
  -DORVANTA_GTEST_SOURCE=/usr/src/googletest "${launcher[@]}" "$@" >/dev/null
ninja -C "$build" -j"${JOBS:-$(nproc)}"

# The window's tests find their DLLs and platforms beside them, as a program does: offscreen for
# most, the Windows platform for those on a real COM port.
deploy_qt_runtime "$qt" "$build/tests" "$build/tests/test_app.exe" offscreen windows

dist="$root/dist"
mkdir -p "$dist"
version=$("$root/scripts/version.sh")

# orvanta-cli alone, as before: one file with its README.
stage="$build/dist/orvanta-cli"
rm -rf "$stage"
mkdir -p "$stage"
# The symbols stay in the build; the packed programs are half the size without them.
x86_64-w64-mingw32-strip -o "$stage/orvanta-cli.exe" "$build/cli/orvanta-cli.exe"
# Windows readers expect CR LF line ends in a text file.
sed 's/$/\r/' "$root/packaging/windows/README.txt" >"$stage/README.txt"
rm -f "$dist/orvanta-cli-windows-x64.zip"
(cd "$build/dist" && zip -q -r -X "$dist/orvanta-cli-windows-x64.zip" orvanta-cli)
echo "$dist/orvanta-cli-windows-x64.zip"

# Both programs with everything the window loads: what the installer installs and the zip holds.
stage="$build/dist/orvanta"
rm -rf "$stage"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/orvanta.exe" "$build/app/orvanta.exe"
x86_64-w64-mingw32-strip -o "$stage/orvanta-cli.exe" "$build/cli/orvanta-cli.exe"
deploy_qt_runtime "$qt" "$stage" "$stage/orvanta.exe" windows
# The libraries as they come carry their symbols (the C++ runtime's are 22 MB); nothing needs them.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
sed 's/$/\r/' "$root/packaging/windows/README.txt" >"$stage/README.txt"
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
rm -f "$dist/orvanta-windows-x64.zip"
(cd "$build/dist" && zip -q -r -X "$dist/orvanta-windows-x64.zip" orvanta)
echo "$dist/orvanta-windows-x64.zip"

if [ -x "$root/scripts/make-installer.sh" ]; then
  "$root/scripts/make-installer.sh" "$stage" "$version" "$dist/orvanta-setup-$version-x64.exe"
fi
