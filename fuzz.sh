#!/usr/bin/env bash
# Fuzzes the loaders: builds the libFuzzer targets with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer in build/fuzz, then runs each named target
# (all four by default) for RUNS inputs, JOBS targets at a time, at priority
# NICE (default 19, the lowest). Each target starts from its checked-in seeds
# and keeps what it finds in build/fuzz/corpus/TARGET; crashing inputs land in
# build/fuzz/findings/, logs in build/fuzz/logs/. The last "cov:" figure of a
# log is the number of edges covered.
#
#   ./fuzz.sh [archive] [lz] [save] [config]
#   RUNS=10000000 JOBS=2 NICE=19 BUILD=build/fuzz ./fuzz.sh
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
RUNS=${RUNS:-10000000}
JOBS=${JOBS:-2}
BUILD=${BUILD:-build/fuzz}
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(archive lz save config)

declare -A seeds=(
  [archive]=archive/fuzz/seeds/archive
  [lz]=archive/fuzz/seeds/lz
  [save]=player/fuzz/seeds
  [config]=engine/fuzz/seeds
)
names=()
for t in "${targets[@]}"; do
  [ -n "${seeds[$t]:-}" ] || { echo "unknown target: $t" >&2; exit 2; }
  names+=("morvela-fuzz-$t")
done

command -v clang++ >/dev/null || { echo "fuzz.sh needs clang" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVELA_FUZZ=ON -DMORVELA_SANITIZE=ON -DMORVELA_TESTS=OFF -DMORVELA_BENCH=OFF >/dev/null
# The fuzz targets by name: the other programs do not link the fuzzer's runtime.
cmake --build "$BUILD" -j "$JOBS" --target "${names[@]}"

build=$(cd "$BUILD" && pwd)
mkdir -p "$build/findings" "$build/logs"
run_one() {
  local t=$1
  mkdir -p "$build/corpus/$t"
  # -close_fd_mask=2: the loaders name every damaged file on standard error;
  # the fuzzer's own lines and the sanitizers' reports still reach the log.
  nice -n "${NICE:-19}" "$build/morvela-fuzz-$t" -runs="$RUNS" -print_final_stats=1 -close_fd_mask=2 \
    -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "$root/${seeds[$t]}" \
    >"$build/logs/$t.log" 2>&1 && status=0 || status=$?
  echo "$t: $([ $status = 0 ] && echo ok || echo "FAILED, see $build/logs/$t.log");" \
    "$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$t.log" | tail -1 | sed 's/.*: /inputs /')," \
    "$(grep -o 'cov: [0-9]*' "$build/logs/$t.log" | tail -1 | sed 's/cov: /edges /')"
  return $status
}
failed=0
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || failed=1; done
  run_one "$t" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
# Slow units are only written because a starved run took long on a busy
# machine; crashes, leaks, time-outs and memory blow-ups are findings.
ls "$build/findings" | grep -qv -- '-slow-unit-' && { echo "findings in $build/findings" >&2; failed=1; }
exit $failed
