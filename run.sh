#!/usr/bin/env bash
# Builds the game (optimised), its save editor and the stand-in pack, then
# starts the game in the player's own folder, $XDG_DATA_HOME/morvela (by
# default ~/.local/share/morvela), which keeps save.dat, setting.dat and
# KeyConfig.ini apart from the build tree (tools/playerfolder/playerfolder.sh).
# The build is configured only when there is none yet; after that a start only
# brings it up to date, JOBS compile jobs at a time (default 4), and says
# nothing when there was nothing to build.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
if [ ! -f build/build.ninja ]; then
  ./setup.sh
  # A build folder configured for another generator (by an older run.sh) is
  # configured again; the pack and anything else in it stay.
  rm -rf build/CMakeCache.txt build/CMakeFiles
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVELA_TESTS=OFF
fi
# Ninja's own chatter (its folder, a check of the source folders, "no work
# to do") is left out; what it builds and any error are shown.
set +e
ninja -C build -j "${JOBS:-4}" morvela morvela-headless morvela-save game-assets 2>&1 |
  grep --line-buffered -v -e '^ninja: Entering directory' -e '^ninja: no work to do' \
    -e 'Re-checking globbed directories'
built=${PIPESTATUS[0]}
set -e
[ "$built" -eq 0 ] || exit "$built"
# Saves of earlier starts, made in build/game, move to the player's folder.
folder=$(tools/playerfolder/playerfolder.sh build/game build/game)
cd "$folder"
exec "$root/build/morvela" "$@"
