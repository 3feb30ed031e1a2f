#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ (or
# BUILD_DIR) and runs every test program whole, two at a time, the window's offscreen: a leak, a
# bad memory access or undefined behaviour anywhere fails the run. The three longest programs (the
# window's, and the integration and fault tests that wait on a simulated register's line) run as
# two shards each. Each program's output is kept in build-sanitize/sanitize-logs/, and
# the end of it is printed for a program that failed. Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-sanitize}
BUILD_DIR=$build "$root/scripts/build.sh" -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "$@"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks of libraries outside the project are left out by name (tests/sanitizer/lsan.supp).
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
# The programs speak the system's language; the tests expect the default one, Russian.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

logs=$build/sanitize-logs
rm -rf "$logs"
mkdir -p "$logs"
# The longest first, so that the two lanes end together.
jobs=()
for name in test_integration test_app test_faults; do
  [ -x "$build/tests/$name" ] && jobs+=("$build/tests/$name 2 0" "$build/tests/$name 2 1")
done
for program in "$build"/tests/test_*; do
  [ -x "$program" ] || continue
  case "$(basename "$program")" in
  test_integration | test_app | test_faults) ;;
  *) jobs+=("$program 1 0") ;;
  esac
done

# One job: PROGRAM SHARDS INDEX. Prints a line for it, and its log's end when it failed.
run_one() {
  read -r program shards index <<<"$1"
  local log="$2/$(basename "$program").$index.log"
  if (cd "$(dirname "$program")" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$index "$program" >"$log" 2>&1); then
    echo "passed: $(basename "$program") (shard $((index + 1)) of $shards)"
  else
    echo "FAILED: $(basename "$program") (shard $((index + 1)) of $shards), log $log"
    tail -n 60 "$log"
    return 1
  fi
}
export -f run_one
printf '%s\n' "${jobs[@]}" | xargs -d '\n' -P 2 -I {} bash -c 'run_one "$1" "$2"' _ {} "$logs"
