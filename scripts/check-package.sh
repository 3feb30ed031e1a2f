#!/usr/bin/env bash
# Checks the package that scripts/package.sh built into dist/, then installs it, runs what it
# installed and removes it again:
#   - lintian on the package (overrides, each with its reason, in packaging/debian/);
#   - its file list: the three programs, the desktop entry, icons, metainfo, manual pages and
#     completion, and neither the core library nor a path of the build machine;
#   - desktop-file-validate, appstreamcli validate --no-net and man --warnings on the files as
#     packaged;
#   - apt-get install of the package; --version and --help of the installed programs, and a probe
#     by the installed orvanta-cli of the installed orvanta-sim;
#   - apt-get purge, after which nothing of it is left.
# The machine is left as it was: the package is purged on failure too, and a machine that has the
# package installed already is refused.
#
# Usage: scripts/check-package.sh      (as root or with sudo; after scripts/package.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

shopt -s nullglob
debs=("$root"/dist/orvanta_*.deb)
shopt -u nullglob
if [ ${#debs[@]} -ne 1 ]; then
  echo "check-package.sh: expected one dist/orvanta_*.deb, found ${#debs[@]}; run scripts/package.sh" >&2
  exit 1
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

scratch=$(mktemp -d)
# shellcheck source=scripts/simulator.sh
. "$root/scripts/simulator.sh"
installed=false
cleanup() {
  stop_simulator
  if $installed; then
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq orvanta >/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning --display-info "$deb"

echo "== The package's files"
dpkg-deb -x "$deb" "$scratch/root"
(cd "$scratch/root" && find . -type f -o -type l | sed 's|^\.||' | sort) >"$scratch/files"
missing=0
for file in /usr/bin/orvanta /usr/bin/orvanta-cli /usr/bin/orvanta-sim \
  /usr/share/applications/org.orvanta.orvanta.desktop /usr/share/metainfo/org.orvanta.orvanta.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/orvanta.svg \
  /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/orvanta.png \
  /usr/share/man/man1/{orvanta,orvanta-cli,orvanta-sim}.1.gz \
  /usr/share/bash-completion/completions/orvanta-cli \
  /usr/share/doc/orvanta/{README.Debian,copyright,changelog.gz}; do
  if ! grep -qxF "$file" "$scratch/files"; then
    echo "missing from the package: $file" >&2
    missing=1
  fi
done
if grep -E '^/usr/(include|lib)/|\.a$|\.cmake$' "$scratch/files"; then
  echo "the core library, its headers or its CMake package are in the package" >&2
  missing=1
fi
# The build ran in a scratch copy under debian/build; no file may name that folder or this tree.
if grep -rlF -e "/debian/build" -e "$root" "$scratch/root"; then
  echo "files above name the build folder" >&2
  missing=1
fi
for setuid in $(find "$scratch/root" -perm /6000); do
  echo "setuid or setgid: $setuid" >&2
  missing=1
done
[ "$missing" -eq 0 ]
echo "$(wc -l <"$scratch/files") files, as expected"

echo "== desktop-file-validate, appstreamcli validate, man --warnings"
desktop-file-validate "$scratch/root/usr/share/applications/org.orvanta.orvanta.desktop"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/org.orvanta.orvanta.metainfo.xml"
for page in "$scratch"/root/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    printf '%s: %s\n' "$(basename "$page")" "$warnings" >&2
    exit 1
  fi
done

echo "== apt-get install ./dist/$(basename "$deb")"
if dpkg-query -W -f='${Status}' orvanta 2>/dev/null | grep -q "install ok installed"; then
  echo "check-package.sh: orvanta is installed on this machine already; purge it first" >&2
  exit 1
fi
installed=true
if ! (cd "$root" && "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  "./dist/$(basename "$deb")") >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  exit 1
fi
dpkg-query -W -f='${Package} ${Version}: ${Status}\n' orvanta

echo "== The installed programs"
hash -r
[ "$(command -v orvanta-cli)" = /usr/bin/orvanta-cli ]
cli_version=$(orvanta-cli --version)
echo "$cli_version"
case $cli_version in
  "orvanta-cli $version "*) ;;
  *)
    echo "orvanta-cli reports another version than the package's $version" >&2
    exit 1
    ;;
esac
orvanta-sim --help >/dev/null
QT_QPA_PLATFORM=offscreen orvanta --help >/dev/null
man -w orvanta-cli >/dev/null

start_simulator /usr/bin/orvanta-sim "$scratch" --model Neon --number 1
/usr/bin/orvanta-cli --port "$device" --model Neon probe
echo "probe of the installed simulator on $device: exit 0"
stop_simulator

echo "== apt-get purge orvanta"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq orvanta >/dev/null
installed=false
left=()
for path in /usr/bin/orvanta* /usr/share/applications/org.orvanta.orvanta.desktop /usr/share/doc/orvanta; do
  if [ -e "$path" ]; then left+=("$path"); fi
done
status=$(dpkg-query -W -f='${Status}' orvanta 2>/dev/null || true)
case $status in
  "" | *" not-installed") ;;
  *) left+=("package status: $status") ;;
esac
if [ ${#left[@]} -ne 0 ]; then
  echo "left after the purge: ${left[*]}" >&2
  exit 1
fi
echo "package check: the package installed, ran and was purged without a trace"
