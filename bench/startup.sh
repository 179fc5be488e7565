#!/usr/bin/env bash
# Start-up time: from process start to the status console's first paint, on a sample
# installation with 10,000 customers and sites and today's 500 slips. Goal: under 0.3 s.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (default: build-gui-bench, configured as Release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-gui-bench}"
runs="${2:-10}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREMICON_TESTS=OFF
fi
cmake --build "$build" --target remicon make_sample

sample="$build/startup-sample"
if [ ! -d "$sample" ]; then
    "$build/tools/make_sample/make_sample" "$sample" --customers 10000 --loads 500 --today >/dev/null
fi

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
times=()
for _ in $(seq "$runs"); do
    started=$(date +%s%N)
    # The program prints the wall clock of the console's first paint and quits.
    painted=$(REMICON_QUIT_AT_FIRST_PAINT=1 "$build/src/app/remicon" --station "$sample/station" 2>/dev/null \
              | sed -n 's/^first paint \([0-9]*\)$/\1/p')
    [ -n "$painted" ] || { echo "the program did not report its first paint" >&2; exit 1; }
    times+=($(( (painted - started) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( ${#sorted[@]} / 2 ))]}
echo "start-up to first paint, $runs runs (ms): ${times[*]}"
echo "median ${median} ms (goal: under 300 ms)"
[ "$median" -lt 300 ]
