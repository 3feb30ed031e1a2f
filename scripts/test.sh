#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The window tests run offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" "$@"
build=${BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
# The programs speak the system's language; the tests expect the default one, Russian.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
