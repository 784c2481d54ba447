#!/usr/bin/env bash
# Start-up until the main window is mapped: the program with each editor's
# switch against a bare main window, on a generated full-sized game folder in
# a temporary settings store. Runs are interleaved; prints each mode's median
# wall time and its ratio to the bare window's. With CALLGRIND=1 it also
# counts the instructions of one run of each mode under callgrind.
# Usage: startup.sh BUILD_DIR [RUNS]
set -euo pipefail
bin="$1/bench/tq_startup"
runs="${2:-15}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$dir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
"$bin" "$dir" prepare
modes=(bare main /carstatseditor /defaultideeditor /carcoleditor /weaponeditor /pedstateditor /pedgrpeditor)

# A warm-up round, which also stops on a switch whose editor did not open.
for m in "${modes[@]}"; do
  "$bin" "$dir" "$m" 2>"$dir/stderr" || { grep -v propagateSizeHints "$dir/stderr" >&2; exit 1; }
done
for ((r = 0; r < runs; r++)); do
  for m in "${modes[@]}"; do
    t0=$(date +%s%N)
    "$bin" "$dir" "$m" 2>/dev/null
    t1=$(date +%s%N)
    echo "$m $(((t1 - t0) / 1000))" >>"$dir/times"
  done
done

median() { grep "^$1 " "$dir/times" | cut -d' ' -f2 | sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
bare=$(median bare)
printf '%-18s %12s %8s   (%s runs each, interleaved)\n' "start-up" "median ms" "ratio" "$runs"
for m in "${modes[@]}"; do
  t=$(median "$m")
  awk -v m="$m" -v t="$t" -v b="$bare" 'BEGIN {printf "%-18s %12.1f %8.3f\n", m, t / 1000, t / b}'
done

if [ "${CALLGRIND:-0}" = 1 ]; then
  n=0
  printf '\n%-18s %16s %8s\n' "instructions" "Ir" "ratio"
  for m in "${modes[@]}"; do
    valgrind --tool=callgrind --callgrind-out-file="$dir/cg.$((++n))" "$bin" "$dir" "$m" 2>/dev/null
    ir=$(awk '/^(summary|totals):/ {print $2; exit}' "$dir/cg.$n")
    [ "$m" = bare ] && bareir=$ir
    awk -v m="$m" -v i="$ir" -v b="$bareir" 'BEGIN {printf "%-18s %16d %8.3f\n", m, i, i / b}'
  done
fi
