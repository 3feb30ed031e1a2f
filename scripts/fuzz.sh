#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ (or the folder given as BUILD_DIR) and runs them.
#
#   scripts/fuzz.sh --runs N [target...]      N runs of each target over a copy of its seed corpus
#   scripts/fuzz.sh --seconds S [target...]   S seconds of each target, one after the other
#
# Targets are the names in fuzz/ without "fuzz_" (link_receivers, table_files, ...); all when none
# is given. Every target runs on a scratch copy of fuzz/corpus/<target>/, so the repository's seeds
# are never changed; the scratch folder (FUZZ_WORK, a new folder under /tmp by default) keeps the
# grown corpora and any crash, leak or time-out input under artifacts/<target>/, and its path is
# printed at the end. JOBS sets the build's parallel jobs (all cores by default); FUZZ_FLAGS adds
# libFuzzer options (FUZZ_FLAGS=-max_len=1000). The exit status is 1 when any target failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" fuzz
build=${BUILD_DIR:-$root/build-fuzz}

usage() {
  echo "usage: scripts/fuzz.sh --runs N | --seconds S [target...]" >&2
  exit 2
}

[ $# -ge 2 ] || usage
case "$1" in
  --runs) limit=(-runs="$2") ;;
  --seconds) limit=(-max_total_time="$2") ;;
  *) usage ;;
esac
[[ "$2" =~ ^[0-9]+$ ]] || usage
shift 2

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
echo "== Building the fuzz targets in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON -DORVANTA_WINDOW=OFF \
  -DORVANTA_BENCH=OFF "${launcher[@]}" >/dev/null
ninja -C "$build" -j"${JOBS:-$(nproc)}" "${targets[@]/#/fuzz_}"

work=${FUZZ_WORK:-$(mktemp -d /tmp/orvanta-fuzz.XXXXXX)}
mkdir -p "$work"
failed=()
summary=()
for target in "${targets[@]}"; do
  program="$build/fuzz/fuzz_$target"
  corpus="$work/corpus/$target"
  artifacts="$work/artifacts/$target"
  log="$work/$target.log"
  mkdir -p "$corpus" "$artifacts"
  cp -n "$root/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
  echo "== fuzz_$target ${limit[*]}"
  status=0
  # A single input that takes 25 s is a hang; 2 GB is far beyond anything a reader here needs.
  # shellcheck disable=SC2086 # FUZZ_FLAGS is a list of options
  "$program" "${limit[@]}" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 ${FUZZ_FLAGS:-} \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9a-zA-Z]*\).*/\1/p' <<<"$last")
  found=$(find "$artifacts" -type f | wc -l)
  # corpus: the inputs libFuzzer keeps (count/bytes), then the files in the scratch corpus folder.
  line=$(printf '%-16s runs %-10s exec/s %-7s cov %-6s ft %-7s corpus %-12s files %-6s crashes %s' "$target" \
    "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$(find "$corpus" -type f | wc -l)" "$found")
  echo "$line"
  summary+=("$line")
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed+=("$target")
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -20 || true
  fi
done

echo "== Summary (scratch folder $work)"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "Failed: ${failed[*]} (logs and inputs in $work)" >&2
  exit 1
fi
