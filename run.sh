#!/usr/bin/env bash
# Builds the game (optimised) and the stand-in pack, then starts it in the
# player's own folder, $XDG_DATA_HOME/morvela (by default
# ~/.local/share/morvela), which keeps save.dat, setting.dat and KeyConfig.ini
# apart from the build tree (tools/playerfolder/playerfolder.sh).
# The build is configured only when there is none yet; after that a start only
# brings it up to date, JOBS compile jobs at a time (default 4).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
if [ ! -f build/CMakeCache.txt ]; then
  ./setup.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMORVELA_TESTS=OFF
fi
cmake --build build -j "${JOBS:-4}" --target morvela morvela-headless game-assets
# Saves of earlier starts, made in build/game, move to the player's folder.
folder=$(tools/playerfolder/playerfolder.sh build/game build/game)
cd "$folder"
exec "$root/build/morvela" "$@"
