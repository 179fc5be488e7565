#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program on the sample installation under
# sample/, with today's schedule and slips (made again when it was made on another day).
# Usage: ./run.sh [program arguments]
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREMICON_TESTS=OFF
cmake --build build
tools/make_sample/today_sample.sh build/tools/make_sample/make_sample sample
exec build/src/app/remicon --station sample/station "$@"
