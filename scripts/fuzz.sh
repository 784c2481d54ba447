#!/usr/bin/env bash
# Builds the fuzzers with clang in build-fuzz and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target, default 60] [format ...]
# A format is a folder of fuzz/corpus (handling, inifile, paths, ...); without
# one every target runs. New inputs go to build-fuzz/corpus/<format>, findings
# (crash-*, leak-*, timeout-*, oom-*) to build-fuzz/findings/<format>; copy a
# finding into tests/robustness/regressions/<format>/ once it is understood.
# FUZZ_RUNS=N ends each target after N executions instead (the seconds, if
# given, still bound it).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
runs=()
[ -n "${FUZZ_RUNS:-}" ] && runs=(-runs="$FUZZ_RUNS")
shift || true
scripts/deps.sh clang libclang-rt-dev

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

formats=("$@")
if [ ${#formats[@]} -eq 0 ]; then
  for t in build-fuzz/fuzz_*; do [ -x "$t" ] && [ -f "$t" ] && formats+=("${t#build-fuzz/fuzz_}"); done
fi

# A small quarantine and short allocation stacks, and no memory handed back
# to the system: with the defaults, side-by-side targets spend most of their
# time in the allocator and in page faults, several times slower.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:quarantine_size_mb=16:malloc_context_size=8:allocator_release_to_os_interval_ms=-1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/fuzz/ubsan.supp
# The targets run side by side, up to FUZZ_JOBS at once (default: one a core).
jobs="${FUZZ_JOBS:-$(nproc)}"
mkdir -p build-fuzz/logs
run_target() {
  local f="$1" work="build-fuzz/corpus/$1" findings="build-fuzz/findings/$1" log="build-fuzz/logs/fuzz_$1.log"
  mkdir -p "$work" "$findings"
  "build-fuzz/fuzz_$f" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 "${runs[@]}" \
    -artifact_prefix="$findings/" "$work" "fuzz/corpus/$f" >"$log" 2>&1
  echo $? >"build-fuzz/logs/fuzz_$f.status"
}
echo "Fuzzing ${#formats[@]} targets for ${seconds}s each, $jobs at a time"
running=0
for f in "${formats[@]}"; do
  run_target "$f" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

summary=()
total_findings=0
for f in "${formats[@]}"; do
  log="build-fuzz/logs/fuzz_$f.log"
  findings="build-fuzz/findings/$f"
  status=$(cat "build-fuzz/logs/fuzz_$f.status" 2>/dev/null || echo '?')
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if [ -z "$execs" ]; then
    execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  fi
  found=$(find "$findings" -type f | wc -l)
  total_findings=$((total_findings + found))
  if [ "$status" != 0 ]; then echo "== fuzz_$f"; tail -30 "$log"; fi
  summary+=("$(printf '%-16s %12s executions  %3s findings  (exit %s)' "$f" "${execs:-?}" "$found" "$status")")
done
echo
echo "Fuzzing summary (${seconds}s per target):"
printf '  %s\n' "${summary[@]}"
[ "$total_findings" -eq 0 ]
