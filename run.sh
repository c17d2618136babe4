#!/usr/bin/env bash
# Builds the game (optimised), generates the stand-in assets and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMORVELA_TESTS=OFF
cmake --build build -j "$(nproc)" --target morvela morvela-headless game-assets
cd build/game
exec ../morvela "$@"
