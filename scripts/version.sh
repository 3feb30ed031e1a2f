#!/usr/bin/env bash
# Prints the program's version, as CMakeLists.txt's project() gives it (0.1.0).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sed -n 's/^project(Orvanta VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt"
