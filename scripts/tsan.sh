#!/usr/bin/env bash
# Builds the runs on a list of registers with ThreadSanitizer into build-tsan/ (or BUILD_DIR) and
# runs their tests: the core's fleet tests (the scheduling with jobs of their own), orvanta-cli's
# fleet refusals, and orvanta-cli fleet against simulated registers, where every port's link runs
# on a thread of its own over the real serial layer; and the register search, which searches every
# port at once, each on a thread of its own, against lines of simulated registers and through
# orvanta-cli detect with a wire trace. A data race anywhere in them fails the run.
# Only what those tests need is built, to keep the cost small. Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-tsan}
cmake -S "$root" -B "$build" -G Ninja -DORVANTA_TSAN=ON -DORVANTA_WINDOW=OFF -DORVANTA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
ninja -C "$build" -j"$(nproc)" test_fleet test_link test_cli test_integration orvanta-cli orvanta-sim

# A race ends the program at once with a status of its own, which the tests of orvanta-cli read as
# a failed run.
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# The programs speak the system's language; the tests expect the default one, Russian.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

cd "$build/tests"
./test_fleet
./test_cli --gtest_filter='CliFleet.*'
./test_integration --gtest_filter='CliFleet.*:CliDetect.*'
./test_link --gtest_filter='SearchTest.*:TraceFile.*'
