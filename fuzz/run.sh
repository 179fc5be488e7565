#!/usr/bin/env bash
# Builds a fuzz target with clang in fuzz-build/ and runs it: the table files (dbf_fuzz, the
# default), the report layouts (FUZZ_TARGET=layout_fuzz), config.lis (FUZZ_TARGET=config_fuzz)
# station.ini (FUZZ_TARGET=station_ini_fuzz) or the panel day file (FUZZ_TARGET=panel_day_fuzz).
# Usage: fuzz/run.sh [SECONDS]   (default 300; FUZZ_JOBS=N runs N processes in parallel)
# New inputs go to fuzz-build/corpus (seeded from fuzz/corpus; the others: fuzz-build/<kind>_corpus
# from fuzz/<kind>_corpus, e.g. layout_corpus), findings to fuzz-build/findings.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
build="$root/fuzz-build"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DREMICON_FUZZ=ON -DREMICON_SANITIZE=ON \
      -DREMICON_TESTS=OFF -DREMICON_GUI=OFF -DREMICON_BENCH=OFF
target="${FUZZ_TARGET:-dbf_fuzz}"
corpus=corpus
max_len=16384
case "$target" in
    layout_fuzz) corpus=layout_corpus; max_len=65536 ;;
    config_fuzz) corpus=config_corpus; max_len=256 ;;
    station_ini_fuzz) corpus=station_ini_corpus; max_len=4096 ;;
    panel_day_fuzz) corpus=panel_day_corpus; max_len=4096 ;;
esac
cmake --build "$build" --target "$target"

mkdir -p "$build/$corpus" "$build/findings"
cp -n "$root/fuzz/$corpus"/* "$build/$corpus/" 2>/dev/null || true

jobs=()
[ "${FUZZ_JOBS:-1}" -gt 1 ] && jobs=(-fork="$FUZZ_JOBS" -ignore_crashes=1)
cd "$build/findings"
exec "$build/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
     -artifact_prefix="$build/findings/" "${jobs[@]}" "$build/$corpus"
