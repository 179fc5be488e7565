#!/usr/bin/env bash
# Times our scan of 100,000 slips against read() of the same file in the same process (the
# floor), dbfread's scan and pgdbf's conversion, in interleaved rounds, and prints each figure's
# minimum and median and the ratios beside the goals. Exits 1 when a goal is missed.
# Usage: bench/compare.sh [BUILD_DIR] [ROUNDS]   (default: build-bench, configured as Release
# if missing; 7 rounds)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
rounds="${2:-7}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DREMICON_BENCH=ON -DREMICON_TESTS=OFF -DREMICON_GUI=OFF
fi
cmake --build "$build" --target dbf_bench make_slip_table

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
read -r records bytes sum < <("$build/bench/make_slip_table" "$work/SO090305.DBF")
echo "slip table: $records records, $bytes bytes, LUBE over valid slips $sum"

/usr/bin/python3 "$root/bench/compare.py" "$build/bench/dbf_bench" "$work/SO090305.DBF" "$sum" "$rounds"
