#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVELA_SANITIZE=ON -DMORVELA_BENCH=OFF
cmake --build build/asan -j "$(nproc)"
cd build/asan
# The game frees whole screen buffers every frame: with the default quarantine
# each test process holds hundreds of megabytes of them and spends its time
# mapping pages. A small one still catches a use after free at once.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
ctest --output-on-failure -j "$(nproc)" --timeout 120
