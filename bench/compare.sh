#!/usr/bin/env bash
# Times our scan of 100,000 slips against dbfread's and pgdbf's on the same file and against
# reading the file's bytes, and prints the ratios beside the goals.
# Usage: bench/compare.sh [BUILD_DIR]   (default: build-bench, configured as Release if missing)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DREMICON_BENCH=ON -DREMICON_TESTS=OFF -DREMICON_GUI=OFF
fi
cmake --build "$build" --target dbf_bench make_slip_table

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
read -r records bytes sum < <("$build/bench/make_slip_table" "$work/SO090305.DBF")
echo "slip table: $records records, $bytes bytes, LUBE over valid slips $sum"

"$build/bench/dbf_bench" --benchmark_filter='BM_ScanWorkArea|BM_ScanTableRead|BM_ReadBytes' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null

/usr/bin/python3 "$root/bench/compare.py" "$work/ours.json" "$work/SO090305.DBF" "$sum"
