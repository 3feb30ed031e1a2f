#!/usr/bin/env bash
# Installs what is missing, builds, starts a simulated register (model Neon, number 1) and opens
# the window with the simulator's device offered in the port box and its model chosen in the model
# box. Real serial ports are listed too.
# Without a display the window runs on a virtual one (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}

state_dir=$(mktemp -d)
# shellcheck source=scripts/simulator.sh
. "$root/scripts/simulator.sh"
trap 'stop_simulator; rm -rf "$state_dir"' EXIT
start_simulator "$build" "$state_dir" --model Neon --number 1 --state "$state_dir/register.state"
echo "Simulated register Neon, number 1, on $device"

if [ -x "$build/app/orvanta" ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    (cd "$root" && "$build/app/orvanta" --port "$device" --model Neon)
  else
    echo "No display found: the window runs on a virtual display (Xvfb)."
    (cd "$root" && xvfb-run -a "$build/app/orvanta" --port "$device" --model Neon)
  fi
else
  "$build/cli/orvanta-cli" --port "$device" --model Neon probe
fi
