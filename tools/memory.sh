#!/usr/bin/env bash
# Resident memory of the headless runner and of the game once everything is
# loaded (the game windowed on SDL's dummy video and audio drivers with the
# software renderer), against the decoded size of the pictures and sound
# effects of the pack in BUILD/game. Each program runs for SECONDS, then its resident
# size is read and it is stopped.
#
#   tools/memory.sh [BUILD]        (default: build)
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-build}" && pwd)
SECONDS_TO_LOAD=${SECONDS_TO_LOAD:-4}
pack=$BUILD/game
[ -x "$BUILD/morvela-headless" ] && [ -d "$pack/Image" ] || { echo "no built game in $BUILD" >&2; exit 1; }

# Pictures as 32-bit pixels; sounds as the files hold their samples and as the
# mixer holds them.
read -r pictures sounds mixed < <("$tools/pack_size.sh" "$pack")

resident_kb() {  # runs the command in the pack folder, prints its resident size in kB
  (cd "$pack" && exec "$@" >/dev/null 2>&1) &
  local pid=$!
  sleep "$SECONDS_TO_LOAD"
  local kb
  kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$kb"
}

runner=$(resident_kb "$BUILD/morvela-headless" --workdir "$pack" --frames 100000000)
# The game windowed, at its own 640 x 480: full screen adds the display's own
# frame buffer and the picture's enlarged copy (3 MB and 4.7 MB for the dummy
# driver's 1024 x 768 desktop), which depend on the display, not on the game. It runs in a scratch folder holding the
# pack and that one setting, so the pack folder is left as it is.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ln -s "$pack/Image" "$scratch/Image"
ln -s "$pack/Sound" "$scratch/Sound"
printf 'Screen:1\n' >"$scratch/setting.dat"
pack=$scratch
game=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MORVELA_SOFTWARE_RENDERER=1 resident_kb "$BUILD/morvela")

awk -v p="$pictures" -v s="$sounds" -v m="$mixed" -v r="$runner" -v g="$game" 'BEGIN {
  mb = 1048576
  printf "decoded: pictures %.1f MB, sounds %.1f MB (%.1f MB as the mixer holds them)\n", p / mb, s / mb, m / mb
  printf "headless runner: %.1f MB resident, %.2f x pictures and sounds\n", r * 1024 / mb, r * 1024 / (p + s)
  printf "game: %.1f MB resident, %.2f x pictures and sounds as held\n", g * 1024 / mb, g * 1024 / (p + m)
}'
