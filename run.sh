#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program on the sample installation
# (made under sample/ by make_sample when it is not there). Usage: ./run.sh [program arguments]
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREMICON_TESTS=OFF
cmake --build build
if [ ! -d sample ]; then
    build/tools/make_sample/make_sample sample --days 7 --loads 40
fi
exec build/src/app/remicon --station sample/station "$@"
