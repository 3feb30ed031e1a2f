#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Orvanta need.
# Does nothing (and needs no network) when they are all present already.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev
  # Qt's own Russian texts: the message boxes' buttons and the file dialogs of the window.
  qt6-translations-l10n
  xvfb xauth fonts-dejavu-core
  # scripts/fuzz.sh: clang, and libFuzzer with the sanitizer runtimes, which clang-14 only
  # recommends and so needs naming here.
  clang libclang-rt-14-dev
  # scripts/build-windows.sh and scripts/test-windows.sh: the MinGW-w64 cross-compiler with posix
  # threads, Wine (64-bit console programs need no i386 part), and zip for the Windows package.
  g++-mingw-w64-x86-64-posix wine wine64 zip
  # scripts/package.sh and scripts/check-package.sh: the Debian package, its icons, and the checks
  # of the package, the desktop entry and the metainfo; bash-completion for the completion test.
  debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream librsvg2-bin bash-completion
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
