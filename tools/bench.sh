#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Builds the Release benchmarks and prints every figure with its peer: medians, ratios, sim runs.
# Usage: tools/bench.sh [BUILD_DIR]   (environment: REPETITIONS=5, STARTS=20, MIN_TIME seconds per run)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-rel}
repetitions=${REPETITIONS:-5}
starts=${STARTS:-20}
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLORIMELL_BENCH=ON -DLORIMELL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Google Benchmark's medians over the repetitions, in microseconds: "name real cpu". The
# repetitions of a binary's benchmarks are interleaved, so that a busy spell of the machine
# does not fall on one side of a pair only.
for binary in draw-bench stage-bench text-bench load-bench audio-bench stretch-bench; do
  echo "running $binary..." >&2
  "$build/bench/$binary" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_format=csv ${MIN_TIME:+--benchmark_min_time="$MIN_TIME"} 2>/dev/null
done | awk -F, -v single=$((repetitions == 1)) '
  $1 ~ /_median"$/ || (single && $1 ~ /^"BM_/) {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    scale = ($5 == "ns") ? 0.001 : ($5 == "ms") ? 1000 : ($5 == "s") ? 1000000 : 1
    printf "%s %.3f %.3f\n", name, $3 * scale, $4 * scale
  }' | sort -k1,1 >"$out/medians"

# Others' work on the machine shows in wall time and in the slowest passes: say how busy it was.
printf '\nmachine load (1, 5, 15 min): %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '\n%-42s %14s %14s\n' "benchmark (median of $repetitions)" "real µs" "cpu µs"
awk '{ printf "%-42s %14.1f %14.1f\n", $1, $2, $3 }' "$out/medians"

# Ours / theirs on CPU time (a shared machine preempts wall time); below 1 means the kit is faster.
pairs=(
  "BM_StageFrame/kit BM_StageFrame/sdl_software"
  "BM_StageFrame/kit_fade BM_StageFrame/sdl_software_fade"
  "BM_StageFrame/kit BM_Floor/memcpy"
  "BM_StageFrame/kit_fade BM_Floor/memcpy"
  "BM_SeqPlayFrame/kit BM_Floor/memcpy"
  "BM_SeqPlayFrame/kit_fade BM_Floor/memcpy"
  "BM_SeqPlayFrame/kit BM_StageFrame/sdl_software"
  "BM_SeqPlayFrame/kit_fade BM_StageFrame/sdl_software_fade"
  "BM_StagePart/fills_kit BM_StagePart/fills_sdl_software"
  "BM_StagePart/sprites_kit BM_StagePart/sprites_sdl_software"
  "BM_StagePart/text_kit BM_StagePart/text_sdl_software"
  "BM_StagePart/fade_kit BM_StagePart/fade_sdl_software"
  "BM_Text/kit_cached BM_Text/sdl_blit_cached"
  "BM_Text/kit_cached BM_Text/sdl_ttf_uncached"
  "BM_Text/kit_first BM_Text/sdl_ttf_uncached"
  "BM_LoadPng/kit_LoadPicture BM_LoadPng/sdl_image_IMG_Load"
  "BM_DecodePng/kit_DecodePng BM_DecodePng/sdl_image_IMG_Load_RW"
  "BM_LoadSound/kit_LoadSound_cold BM_LoadSound/sdl_mixer_LoadWAV"
  "BM_LoadSound/kit_LoadSound_cached BM_LoadSound/sdl_mixer_LoadWAV"
  "BM_LoadSound/kit_LoadSound_cached BM_LoadSound/sdl_mixer_LoadMUS"
  "BM_LoadWav/kit_LoadSound_cold BM_LoadWav/sdl_mixer_LoadWAV"
  "BM_LoadWav/kit_LoadSound_cached BM_LoadWav/sdl_mixer_LoadWAV"
  "BM_Mix/kit_8_voices_1s BM_Mix/sdl_MixAudioFormat_8_voices_1s"
)
printf '\n%-60s %8s\n' "ours / theirs (cpu medians)" "ratio"
for pair in "${pairs[@]}"; do
  read -r ours theirs <<<"$pair"
  awk -v a="$ours" -v b="$theirs" '
    $1 == a { x = $3 } $1 == b { y = $3 }
    END { if (x != "" && y > 0) printf "%-60s %8.2f\n", a " / " b, x / y }' "$out/medians"
done

# Whole runs of the real game through lorimell-sim: throughput and the slow passes.
sim="$build/tools/lorimell-sim"
summarise() {  # stats file, wall seconds, label, first and last pass counted
  awk -v first="$4" -v last="$5" '$1 >= first && $1 <= last' "$1" | sort -n -k2 | awk -v wall="$2" -v label="$3" '
    { t[NR] = $2; pass[NR] = $1; sum += $2 }
    END {
      if (NR == 0) { printf "%-34s no passes\n", label; exit }
      rate = wall > 0 ? sprintf("%7.0f passes/s", NR / wall) : "      (many runs)"
      printf "%-34s %6d passes %s (game side %.0f/s)  median %d µs  p99 %d µs  max %d µs (pass %d)\n",
        label, NR, rate, NR / (sum / 1e6), t[int((NR + 1) / 2)], t[int(NR * 0.99 + 0.999)], t[NR], pass[NR]
    }'
}
run_sim() {  # label, first and last pass counted, then lorimell-sim arguments
  local label=$1 first=$2 last=$3
  shift 3
  local start end
  start=$(date +%s%N)
  "$sim" --stats "$out/stats" "$@" >/dev/null
  end=$(date +%s%N)
  wall=$(awk -v ns=$((end - start)) 'BEGIN { print ns / 1e9 }')
  summarise "$out/stats" "$wall" "$label" "$first" "$last"
}
echo
printf '1 enter\n2\n' >"$out/enter"
"$build/bench/busy-folder" "$out/busy"
"$build/bench/busy-folder" "$out/miss" miss
run_sim "title screen, 3000 passes" 1 3000 --passes 3000
run_sim "busy stage, 3000 passes" 2 3001 --dir "$out/busy" --script "$out/enter" --passes 3001
# Whole courses, played to the ending with the plans lorimell-course solves, in a folder of
# their own: clearing a course writes the unlock marker beside data/.
mkdir -p "$out/real"
ln -s "$PWD/data" "$out/real/data"
touch "$out/real/UnlockExtraMode.txt"
"$build/tools/course/lorimell-course" solve data/NormalEventList.txt >"$out/normal" 2>/dev/null
"$build/tools/course/lorimell-course" solve data/ExtraEventList.txt --extra >"$out/extra" 2>/dev/null
run_sim "whole normal course" 1 999999999 --dir "$out/real" --script "$out/normal"
# Pass 1 builds the stage before the start-up decoding has reached its sounds.
summarise "$out/stats" "$wall" "  the same from pass 2 on" 2 999999999
run_sim "whole extra course" 1 999999999 --dir "$out/real" --script "$out/extra"
# The stage's frames from the miss to the hand-over (passes 2 to 65), 50 runs in a row.
for _ in $(seq 50); do "$sim" --dir "$out/miss" --script "$out/enter" --passes 65 --stats "$out/one" >/dev/null; cat "$out/one"; done >"$out/fades"
summarise "$out/fades" 0 "miss fade, 50 runs × 64 passes" 2 65

# A player's own music in every format in place of ours: slowest pass, p99, peak memory.
echo
bench/player-music.sh "$build"

# Seeking back in the theatre over a whole cleared run, beside a straight run of the same passes.
echo
REPETITIONS=$repetitions bench/seek.sh "$build"

# The start and the window at rest as ratios to SDL's own floors, measured side by side.
echo
STARTS=$starts bench/start-and-rest.sh "$build"

# Start-up to the first presented frame: the whole process, median of $starts runs.
for _ in $(seq "$starts"); do
  start=$(date +%s%N)
  "$sim" --passes 1 >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
done | sort -n | awk -v n="$starts" '{ t[NR] = $1 } END { printf "%-34s median %d µs over %d runs (min %d, max %d)\n", "start-up to first frame", t[int((NR + 1) / 2)], n, t[1], t[NR] }'
