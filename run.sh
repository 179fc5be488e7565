#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program on the sample installation
# (made under sample/ when it is not there). Usage: ./run.sh [program arguments]
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREMICON_TESTS=OFF
cmake --build build
if [ ! -d sample/station ]; then
    mkdir -p sample/station
fi
exec build/src/app/remicon --station sample/station "$@"
