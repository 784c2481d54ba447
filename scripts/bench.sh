#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test command). Each window
# benchmark ends with its ratio to a bare window; start-up is measured last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libbenchmark-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_BENCH=ON -DTARNQUILL_TESTS=OFF
cmake --build build-bench -j"$(nproc)"
for b in build-bench/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then QT_QPA_PLATFORM=offscreen "$b"; fi
done
# Start-up with each editor's switch against a bare window (CALLGRIND=1 adds
# instruction counts).
bench/support/startup.sh build-bench "${STARTUP_RUNS:-15}"
