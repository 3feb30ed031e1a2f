#!/usr/bin/env bash
# Builds the Debian package "orvanta" into dist/.
#
# The package is built from a fresh copy of the files that git knows (as they are in the working
# tree, changes not yet committed included) with packaging/debian/ as its debian/ folder, so that
# nothing from a build folder, a scratch file or an earlier package build gets into it. The
# package's version and the date of its changelog come from CMakeLists.txt. The tests are not run
# again: .ci/run has run them before it packages.
#
# Usage: scripts/package.sh          (installs what is missing first, with sudo when not root)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist="$root/dist"
"$root/scripts/install-deps.sh" package

version=$("$root/scripts/version.sh")
release=$(sed -n 's/^set(ORVANTA_RELEASE_DATE "\([0-9]*\)\.\([0-9]*\)\.\([0-9]*\)")$/\3-\2-\1/p' "$root/CMakeLists.txt")
if [ -z "$version" ] || [ -z "$release" ]; then
  echo "package.sh: no version or release date found in CMakeLists.txt" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source_dir="$scratch/orvanta-$version"
mkdir "$source_dir"

# The tracked files and the new ones that .gitignore does not exclude; a tracked file deleted in
# the working tree stays out.
(
  cd "$root"
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
  done | tar --null --no-recursion -T - -cf -
) | tar -C "$source_dir" -xf -
cp -r "$root/packaging/debian" "$source_dir/debian"
cat >"$source_dir/debian/changelog" <<CHANGELOG
orvanta ($version) unstable; urgency=medium

  * Orvanta $version, released on $release.

 -- The Orvanta developers <developers@orvanta.org>  $(LC_ALL=C date -u -R -d "$release 12:00")
CHANGELOG

echo "Building orvanta $version in $source_dir"
start=$(date +%s)
log="$scratch/build.log"
if ! (cd "$source_dir" && DEB_BUILD_OPTIONS="nocheck noddebs parallel=2" dpkg-buildpackage -b -us -uc) >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "package.sh: dpkg-buildpackage failed" >&2
  exit 1
fi

mkdir -p "$dist"
rm -f "$dist"/orvanta_*.deb
cp "$scratch"/orvanta_"$version"_*.deb "$dist/"
echo "Built in $(($(date +%s) - start)) s:"
ls -1 "$dist"/orvanta_*.deb
