#!/usr/bin/env bash
# How long the game works on its frames, and how much memory it holds, on a
# player's way into a fight. The game runs full screen (Screen:0) on the pack
# in BUILD/game with MORVELA_BENCH_FRAMES (read by the windowed program's main
# alone): a second of the title, a button, the iris closing, the map (the iris
# opening again and 1.5 s on it), then STAGE entered from the map and 20 s of
# the headless runner's seeded random play there, its keys pushed as key
# events; then the game ends. A frame's time is the time the game worked on
# it, from the end of the wait that paced the flip before it to the start of
# its own flip's wait, less the game's own waits: a frame over 16.7 ms was
# late. Each run starts with no save, in a scratch folder that sees the pack.
#
#   tools/frame_times.sh [BUILD] [RUNS] [STAGE]   (default: build 3 38)
#
# RUNS runs on each renderer: the software renderer (MORVELA_SOFTWARE_RENDERER=1),
# SDL's own choice (unset) and OpenGL (=0). For each part (title, iris, map,
# stage), lowest-highest over the runs: the frames over 16.7 ms and over
# 33 ms, the worst frame, and the resident size when the part ended, also as
# a multiple of the decoded pictures and sounds as the mixer holds them
# (tools/pack_size.sh); the stage's first frame (its building) is given apart,
# and the peak resident size last. The display is DISPLAY, or else an Xvfb
# of its own (1024 x 768), stopped at the end. SDL_AUDIODRIVER=dummy is used
# unless set, so that the mixer holds the sounds' samples even on a machine
# without a sound device.
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-build}" && pwd)
RUNS=${2:-3}
STAGE=${3:-38}
pack=$BUILD/game
[ -x "$BUILD/morvela" ] && [ -d "$pack/Image" ] || { echo "no built game in $BUILD" >&2; exit 1; }
read -r pictures _ mixed < <("$tools/pack_size.sh" "$pack")

scratch=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for ((wait = 0; wait < 50; ++wait)); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
  done
  [ -e "/tmp/.X11-unix/X$display" ] || { echo "Xvfb :$display did not start" >&2; exit 1; }
  export DISPLAY=:$display
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

ln -s "$pack/Image" "$scratch/Image"
ln -s "$pack/Sound" "$scratch/Sound"
cd "$scratch"
results=$scratch/results
: >"$results"
for renderer in 1 "" 0; do
  for ((run = 1; run <= RUNS; ++run)); do
    rm -f save.dat
    printf 'Screen:0\n' >setting.dat
    lines=$(MORVELA_SOFTWARE_RENDERER=$renderer MORVELA_BENCH_FRAMES=$STAGE "$BUILD/morvela" 2>&1 >/dev/null |
      grep -E '^(part|end|the run)' || true)
    if ! grep -q '^end:' <<<"$lines"; then
      echo "MORVELA_SOFTWARE_RENDERER=$renderer run $run did not finish: ${lines:-no output}" >&2
      exit 1
    fi
    sed "s/^/renderer=$renderer /" <<<"$lines" >>"$results"
  done
done

awk -v p="$pictures" -v m="$mixed" -v runs="$RUNS" -v stage="$STAGE" '
function field(name,   i) {
  for (i = 1; i <= NF; ++i) if (index($i, name "=") == 1) return substr($i, length(name) + 2)
  return ""
}
function keep(key, value) {
  value += 0
  if (!(key in low) || value < low[key]) low[key] = value
  if (!(key in high) || value > high[key]) high[key] = value
}
function range(key, scale, format) {
  return sprintf(format "-" format, low[key] / scale, high[key] / scale)
}
BEGIN { mb = 1048576; held = p + m }
{
  r = field("renderer")
  if ($2 == "part") {
    part = $3; sub(":", "", part)
    keep(r SUBSEP part SUBSEP "frames", field("frames"))
    keep(r SUBSEP part SUBSEP "over16", field("over16"))
    keep(r SUBSEP part SUBSEP "over33", field("over33"))
    keep(r SUBSEP part SUBSEP "worst", field("worst"))
    keep(r SUBSEP part SUBSEP "rss", field("rss"))
    if (field("entry") != "") keep(r SUBSEP part SUBSEP "entry", field("entry"))
    if (field("updates") != "") keep(r SUBSEP part SUBSEP "updates", field("updates"))
  } else if ($2 == "end:") {
    keep(r SUBSEP "peak", field("peak"))
  }
}
END {
  printf "decoded: pictures %.1f MB, sounds %.1f MB as the mixer holds them (%.1f MB); stage %s, %d runs each\n",
         p / mb, m / mb, held / mb, stage, runs
  name["1"] = "software renderer (MORVELA_SOFTWARE_RENDERER=1)"
  name[""] = "SDL'"'"'s own choice (MORVELA_SOFTWARE_RENDERER unset)"
  name["0"] = "OpenGL (MORVELA_SOFTWARE_RENDERER=0)"
  n = split("title iris map stage", parts, " ")
  for (o = 1; o <= 3; ++o) {
    r = o == 2 ? "" : (o == 1 ? "1" : "0")
    printf "\n%s, lowest-highest:\n", name[r]
    printf "  %-6s %-10s %-13s %-11s %-15s %-15s %s\n", "part", "frames", "over 16.7 ms", "over 33 ms",
           "worst (ms)", "resident (MB)", "x pack"
    for (i = 1; i <= n; ++i) {
      k = r SUBSEP parts[i] SUBSEP
      printf "  %-6s %-10s %-13s %-11s %-15s %-15s %s\n", parts[i], range(k "frames", 1, "%d"),
             range(k "over16", 1, "%d"), range(k "over33", 1, "%d"), range(k "worst", 1000, "%.1f"),
             range(k "rss", 1024, "%.1f"), range(k "rss", held / 1024, "%.2f")
    }
    printf "  the stage'"'"'s first frame %s ms, its main-loop steps %s; the title'"'"'s first frame (the start) %s ms\n",
           range(r SUBSEP "stage" SUBSEP "entry", 1000, "%.1f"), range(r SUBSEP "stage" SUBSEP "updates", 1, "%d"),
           range(r SUBSEP "title" SUBSEP "entry", 1000, "%.0f")
    printf "  peak resident %s MB (%s x pack)\n", range(r SUBSEP "peak", 1024, "%.1f"), range(r SUBSEP "peak", held / 1024, "%.2f")
  }
}' "$results"
