#!/usr/bin/env bash
# The long soak: the smoke over every stage again and again with fresh seeds
# (the game's random numbers and the random input), on the sanitizer build
# with leak checking, until DURATION seconds have passed. JOBS runs at a time,
# at priority NICE (default 19, the lowest). A run that does not end by itself
# with exit=0, or prints a sanitizer report, is kept in OUT/failed/ with the
# command that reproduces it; the summary gives the runs, the frames played
# and the failures.
#
#   tools/soak.sh [DURATION] [JOBS]        (default: 3600 seconds, 3 jobs)
#   BUILD=build/asan FRAMES=3600 NICE=19 OUT=build/asan/soak tools/soak.sh
set -uo pipefail
cd "$(dirname "$0")/.."
DURATION=${1:-3600}
JOBS=${2:-3}
BUILD=$(cd "${BUILD:-build/asan}" && pwd)
FRAMES=${FRAMES:-3600}
OUT=${OUT:-$BUILD/soak}
runner=$BUILD/morvela-headless
[ -x "$runner" ] && [ -d "$BUILD/game/Image" ] || { echo "no sanitizer build in $BUILD (./test.sh makes one)" >&2; exit 1; }
rm -rf "$OUT/failed" "$OUT/runs.log"
mkdir -p "$OUT/failed" "$OUT/work"

ids=()
for column in 0 1 2 3 4 5 6 7 8; do
  for row in 0 1 2 3 4 5 6 7 8; do ids+=($((column * 10 + row))); done
done
for id in $(seq 100 143) 200; do ids+=("$id"); done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One run: stage $1 with seed $2 in the stage's own working folder (a stage
# runs once at a time: there are far more stages than jobs).
soak_one() {
  local id=$1 seed=$2
  local dir=$OUT/work/$id
  mkdir -p "$dir"
  rm -f "$dir/save.dat" "$dir/setting.dat" "$dir/KeyConfig.ini"
  ln -sfn "$BUILD/game/Image" "$dir/Image"
  ln -sfn "$BUILD/game/Sound" "$dir/Sound"
  local cmd=("$runner" --workdir "$dir" --stage "$id" --seed "$seed" --random-input "$seed" --frames "$FRAMES")
  local log=$dir/log
  nice -n "${NICE:-19}" "${cmd[@]}" >"$log" 2>&1
  local status=$?
  local flips
  flips=$(grep -o 'flips=[0-9]*' "$log" | tail -1 | cut -d= -f2)
  if [ $status -ne 0 ] || ! grep -q ' exit=0 ' "$log" || grep -qE 'Sanitizer|runtime error' "$log"; then
    local keep=$OUT/failed/stage$id-seed$seed
    mkdir -p "$keep"
    cp "$log" "$keep/log"
    printf '%q ' "${cmd[@]}" | sed "s|$dir|WORKDIR|g" >"$keep/command"
    echo "fail $id $seed ${flips:-0}" >>"$OUT/runs.log"
  else
    echo "ok $id $seed ${flips:-0}" >>"$OUT/runs.log"
  fi
}

end=$((SECONDS + DURATION))
seed=${SEED:-$(date +%s)}
while [ $SECONDS -lt $end ]; do
  for id in "${ids[@]}"; do
    [ $SECONDS -lt $end ] || break
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n; done
    seed=$((seed + 1))
    soak_one "$id" "$seed" &
  done
done
wait

awk '{ runs++; frames += $4; if ($1 == "fail") fails++ }
     END { printf "soak: %d runs, %d frames, %d failed\n", runs, frames, fails }' "$OUT/runs.log"
ls "$OUT/failed" | sed 's/^/failed: /'
[ -z "$(ls "$OUT/failed")" ]
