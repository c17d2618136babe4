#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVELA_SANITIZE=ON -DMORVELA_BENCH=OFF
cmake --build build/asan -j "$(nproc)"
cd build/asan
ctest --output-on-failure -j "$(nproc)" --timeout 120
