#!/usr/bin/env bash
# Builds Tarnquill and starts it. Arguments are passed to the program
# (for example "/carstatseditor").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program alone (its target also fills build/bin with the files of dist/);
# scripts/test.sh builds the tests.
cmake --build build -j"$(nproc)" --target tarnquill
exec build/bin/tarnquill "$@"
