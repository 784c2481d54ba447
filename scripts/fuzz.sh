#!/usr/bin/env bash
# Builds the fuzzers with clang in build-fuzz and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target, default 60] [format ...]
# A format is a folder of fuzz/corpus (handling, inifile, paths, ...); without
# one every target runs. New inputs go to build-fuzz/corpus/<format>, findings
# (crash-*, leak-*, timeout-*, oom-*) to build-fuzz/findings/<format>; copy a
# finding into tests/robustness/regressions/<format>/ once it is understood.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
scripts/deps.sh clang libclang-rt-dev

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

formats=("$@")
if [ ${#formats[@]} -eq 0 ]; then
  for t in build-fuzz/fuzz_*; do [ -x "$t" ] && [ -f "$t" ] && formats+=("${t#build-fuzz/fuzz_}"); done
fi

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/fuzz/ubsan.supp
summary=()
total_findings=0
for f in "${formats[@]}"; do
  work="build-fuzz/corpus/$f"
  findings="build-fuzz/findings/$f"
  mkdir -p "$work" "$findings"
  echo "== fuzz_$f for ${seconds}s"
  mkdir -p build-fuzz/logs
  log="build-fuzz/logs/fuzz_$f.log"
  set +e
  "build-fuzz/fuzz_$f" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "fuzz/corpus/$f" >"$log" 2>&1
  status=$?
  set -e
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if [ -z "$execs" ]; then
    execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  fi
  found=$(find "$findings" -type f | wc -l)
  total_findings=$((total_findings + found))
  [ "$status" -ne 0 ] && tail -30 "$log"
  summary+=("$(printf '%-16s %12s executions  %3s findings  (exit %s)' "$f" "${execs:-?}" "$found" "$status")")
done
echo
echo "Fuzzing summary (${seconds}s per target):"
printf '  %s\n' "${summary[@]}"
[ "$total_findings" -eq 0 ]
