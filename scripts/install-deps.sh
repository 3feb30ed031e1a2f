#!/usr/bin/env bash
# Installs the Debian packages that a job needs, and nothing more. Does nothing (and needs no
# network) when they are all present already.
#
#   scripts/install-deps.sh build     building and running the programs (scripts/start.sh)
#   scripts/install-deps.sh test      the above, and the tests and benchmarks (scripts/test.sh)
#   scripts/install-deps.sh fuzz      the fuzz targets (scripts/fuzz.sh)
#   scripts/install-deps.sh package   the Debian package and its checks (scripts/package.sh)
#   scripts/install-deps.sh windows   the Windows cross-build and Wine (scripts/build-windows.sh)
#   scripts/install-deps.sh lint      the formatting and static checks (scripts/lint.sh)
#   scripts/install-deps.sh all       every one of them (.ci/run); also what no argument means
#
# Several sets may be named at once.
set -euo pipefail

set_build=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev
  # lrelease, which compiles the window's translations into the program, and lupdate, which
  # gathers its texts (scripts/update-translations.sh).
  qt6-l10n-tools
  # Qt's own Russian and Ukrainian texts: the message boxes' buttons and the file dialogs of the window.
  qt6-translations-l10n
  # lrelease, which compiles the window's translations into it, and lupdate for their checks.
  qt6-l10n-tools
  # The window on a virtual display when there is no other, with a font to draw its texts.
  xvfb xauth fonts-dejavu-core
)
set_test=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # The completion script's test.
  bash-completion
  # The translations' checks: msgfmt for the catalog's (lupdate comes with the build's tools).
  gettext
  # The network ports' tests against a serial device server in front of the simulator.
  ser2net
)
# clang, and libFuzzer with the sanitizer runtimes, which clang-14 only recommends and so needs
# naming here.
set_fuzz=(clang libclang-rt-14-dev)
# The Debian package, its icons, and the checks of the package, the desktop entry and the metainfo.
set_package=(debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream librsvg2-bin bash-completion)
# The MinGW-w64 cross-compiler with posix threads, Wine (64-bit console programs need no i386
# part), zip for the Windows package, and NSIS with the icon tools for the Windows installer
# (64-bit too, so Wine runs it without the i386 part).
# The locale sources, from which the Wine runs compile the locales of the three languages.
set_windows=(g++-mingw-w64-x86-64-posix wine wine64 zip nsis icoutils librsvg2-bin locales)
set_lint=(clang-format clang-tidy)

wanted=("$@")
[ ${#wanted[@]} -eq 0 ] && wanted=(all)
packages=()
for name in "${wanted[@]}"; do
  case "$name" in
    build) packages+=("${set_build[@]}") ;;
    test) packages+=("${set_build[@]}" "${set_test[@]}") ;;
    fuzz) packages+=("${set_build[@]}" "${set_fuzz[@]}") ;;
    package) packages+=("${set_build[@]}" "${set_package[@]}") ;;
    windows) packages+=("${set_build[@]}" "${set_test[@]}" "${set_windows[@]}") ;;
    lint) packages+=("${set_build[@]}" "${set_lint[@]}") ;;
    all)
      packages+=("${set_build[@]}" "${set_test[@]}" "${set_fuzz[@]}" "${set_package[@]}" "${set_windows[@]}"
        "${set_lint[@]}")
      ;;
    *)
      echo "install-deps.sh: unknown set \"$name\" (build, test, fuzz, package, windows, lint, all)" >&2
      exit 1
      ;;
  esac
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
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
