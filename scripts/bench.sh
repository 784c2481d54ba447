#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test command).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libbenchmark-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNQUILL_BENCH=ON -DTARNQUILL_TESTS=OFF
cmake --build build-bench -j"$(nproc)"
for b in build-bench/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then QT_QPA_PLATFORM=offscreen "$b"; fi
done
