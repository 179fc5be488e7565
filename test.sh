#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers and
# runs every test. Usage: ./test.sh [ctest arguments]   (./test.sh -L dbf: one module's tests;
# docs/developing.md lists the labels)
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DREMICON_SANITIZE=ON -DREMICON_WERROR=ON -DREMICON_TESTS=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
cd build-test
ctest --output-on-failure -j"$(nproc)" "$@"
