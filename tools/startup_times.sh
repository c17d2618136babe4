#!/usr/bin/env bash
# How long a player waits at the start: the seconds from starting the game to
# its title's first shown frame, and from choosing a stage on the map to that
# stage's first shown frame. The game runs windowed on the pack in BUILD/game
# (MORVELA_BENCH_STARTUP, read by the windowed program's main alone): a
# button is pressed at the title's first frame, the stage is chosen at the
# first frame after the title's iris, and the game ends after the stage's
# first frame. Each run starts as a player starts the game, full screen
# (Screen:0) with the sound device opened, with no save, in a scratch folder
# that sees the pack.
#
#   tools/startup_times.sh [BUILD] [RUNS] [STAGE]   (default: build 5 66)
#
# The video driver is SDL's own choice (DISPLAY, e.g. under `Xvfb :99`),
# or SDL_VIDEODRIVER=dummy; SDL_AUDIODRIVER=dummy silences the sound device
# and WINDOWED=1 starts in a window instead.
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
RUNS=${2:-5}
STAGE=${3:-66}
pack=$BUILD/game
[ -x "$BUILD/morvela" ] && [ -d "$pack/Image" ] || { echo "no built game in $BUILD" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ln -s "$pack/Image" "$scratch/Image"
ln -s "$pack/Sound" "$scratch/Sound"
cd "$scratch"
for ((run = 1; run <= RUNS; ++run)); do
  rm -f save.dat
  printf 'Screen:%s\n' "${WINDOWED:-0}" >setting.dat
  MORVELA_BENCH_STARTUP=$STAGE MORVELA_BENCH_FROM=$(date +%s%N) "$BUILD/morvela" 2>&1 >/dev/null |
    grep -E '^(title|stage)' | tr '\n' ' '
  echo
done
