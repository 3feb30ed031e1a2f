# Sourced by the scripts that need a simulated register for a while.
#
#   start_simulator BUILD_DIR|PROGRAM WORK_DIR [orvanta-sim options...]
#
# starts BUILD_DIR/sim/orvanta-sim (or the orvanta-sim program named) in the background with the options given, waits for the device
# path it prints on its first line and leaves it in $device, and its process in $sim_pid. When it
# prints none within five seconds, what it said is shown and the function fails. stop_simulator
# ends it (safe to call when it is not running).
start_simulator() {
  local program=$1 work=$2
  shift 2
  if [ -d "$program" ]; then program=$program/sim/orvanta-sim; fi
  "$program" "$@" >"$work/sim.out" 2>"$work/sim.err" &
  sim_pid=$!
  for _ in $(seq 50); do
    [ -s "$work/sim.out" ] && break
    sleep 0.1
  done
  device=$(head -n 1 "$work/sim.out")
  if [ -z "$device" ]; then
    echo "the simulated register did not start:" >&2
    cat "$work/sim.err" >&2
    return 1
  fi
}

stop_simulator() {
  if [ -n "${sim_pid:-}" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=""
  fi
}
