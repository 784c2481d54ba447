#!/usr/bin/env bash
# Builds Tarnquill and starts it. Arguments are passed to the program
# (for example "/carstatseditor").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec build/bin/tarnquill "$@"
