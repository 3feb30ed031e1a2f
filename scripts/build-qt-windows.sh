#!/usr/bin/env bash
# Cross-builds Qt 6.4.2 for 64-bit Windows with MinGW-w64 into PREFIX, from Debian's own qt6-base
# source package (the version of Debian's qt6-base-dev, whose moc, uic and rcc serve as host tools):
# Core, Gui, Widgets and Test; the windows, offscreen and minimal platform plugins and the
# windowsvista style; shared libraries; the bundled zlib, libpng, PCRE2, HarfBuzz and FreeType;
# no OpenGL, SQL, network, D-Bus or printing. About 45 minutes on 2 cores.
#
#   scripts/build-qt-windows.sh PREFIX
#
# The source lists gain Debian's source packages (deb-src) when they lack them. The work folder is
# removed at the end; PREFIX then holds the Qt that scripts/build-windows.sh takes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ]; then
  echo "usage: $0 PREFIX" >&2
  exit 1
fi
prefix=$(realpath -m "$1")
"$root/scripts/install-deps.sh" windows
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Debian's source packages, beside the binary ones of the same mirrors and suites.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/orvanta-deb-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/orvanta-deb-src.list >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq
fi
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  dpkg-dev qt6-base-dev qt6-base-dev-tools cmake ninja-build g++-mingw-w64-x86-64-posix perl python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source -qq qt6-base >/dev/null)
source_dir=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//')
echo "== Qt $version from $(basename "$source_dir"), into $prefix"

off=(sql network printsupport concurrent xml dbus opengl vulkan jpeg gif icu glib openssl zstd brotli
  tabletevent)
features=()
for feature in "${off[@]}"; do features+=("-DFEATURE_$feature=OFF"); done
for library in zlib png pcre2 harfbuzz freetype; do features+=("-DFEATURE_system_$library=OFF"); done

cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64 \
  -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
  -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32 \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON -DINPUT_opengl=no \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" "${features[@]}"
cmake --build "$work/build" --parallel "${JOBS:-$(nproc)}"
cmake --install "$work/build"
echo "Qt for Windows in $prefix"
