#!/usr/bin/env bash
# Makes the README's screenshots again from the current game: each picture is
# one frame of a headless run (--shots) of the input files in
# tools/screenshots/, written to docs/ as a PNG. The runner and the stand-in
# pack are built first in BUILD (default: build, the tree of ./run.sh).
#
#   tools/screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
inputs=$root/tools/screenshots
docs=$root/docs

if [ ! -f "$build/CMakeCache.txt" ]; then
  ./setup.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMORVELA_TESTS=OFF
fi
cmake --build "$build" -j "${JOBS:-4}" --target morvela-headless game-assets
build=$(cd "$build" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shot NAME FLIP [RUNNER OPTIONS...]: the frame shown at FLIP of a run from a
# fresh working folder (no save.dat: a new game), as docs/NAME.png.
shot() {
  local name=$1 flip=$2
  shift 2
  local work=$scratch/$name
  mkdir -p "$work/game"
  ln -s "$build/game/Image" "$work/game/Image"
  ln -s "$build/game/Sound" "$work/game/Sound"
  "$build/morvela-headless" --workdir "$work/game" --frames "$flip" --shots "$work/shots" --every "$flip" "$@" >/dev/null
  local frame
  frame=$(printf '%s/shots/frame-%06d.png' "$work" "$flip")
  [ -f "$frame" ] || { echo "no frame $flip for $name" >&2; exit 1; }
  cp "$frame" "$docs/$name.png"
}

mkdir -p "$docs"
shot title 40
shot first-town 660 --input "$inputs/first_town.txt"
shot field-map 1380 --input "$inputs/first_town.txt"
shot sorcerer 350 --stage 05 --input "$inputs/sorcerer.txt"

du -cb "$docs"/title.png "$docs"/first-town.png "$docs"/field-map.png "$docs"/sorcerer.png
