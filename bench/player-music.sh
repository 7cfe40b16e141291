#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# A player's own music in place of ours: every pass's time and the peak memory of lorimell-sim
# runs with 3- and 10-minute tracks of each kind as the stage, title and ending music.
# Usage: bench/player-music.sh BUILD_DIR   (called by tools/bench.sh; needs sox and lame)
set -euo pipefail
cd "$(dirname "$0")/.."
sim="$1/tools/lorimell-sim"
passes=${MUSIC_PASSES:-3000}

# The tracks take a minute to make: kept by version outside the clone.
tracks="${LORIMELL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorimell-catch}/bench-music/1"
if [ ! -f "$tracks/done" ]; then
  echo "making the player-music tracks in $tracks..." >&2
  mkdir -p "$tracks"
  (
    cd "$tracks"
    # A chord over pink noise: enough detail that the encoders work as on real music.
    src() { sox -n -r "$1" -b 16 -c 2 "src$1.wav" synth "$2" sine 220 sine 330 synth pinknoise mix gain -6 2>/dev/null; }
    src 22050 180; src 24000 180; src 32000 180; src 44100 180; src 48000 180; src 96000 180; src 8000 180
    lame --quiet -b 64 -t src22050.wav mp3-22050-cbr-no-tag.mp3
    lame --quiet -m m -b 48 src24000.wav mp3-24000-mono.mp3
    lame --quiet -b 96 src32000.wav mp3-32000-cbr.mp3
    lame --quiet -b 160 -t src44100.wav mp3-44100-cbr-no-tag.mp3
    lame --quiet -V 2 src48000.wav mp3-48000-vbr.mp3
    cp src44100.wav wav16-44100-stereo.wav
    cp src96000.wav wav16-96000-stereo.wav
    sox src8000.wav -b 8 -e unsigned -c 1 wav8-8000-mono.wav
    sox -n -r 48000 -b 16 -c 2 src-long.wav synth 600 sine 220 sine 330 synth pinknoise mix gain -6 2>/dev/null
    lame --quiet -b 192 src-long.wav mp3-48000-10min.mp3
    sox -n -r 44100 -b 16 -c 2 wav16-44100-10min.wav synth 600 sine 220 sine 330 synth pinknoise mix gain -6 2>/dev/null
    rm -f src*.wav
    touch done
  )
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A game folder whose data links to ours, with `file` (under data/bgm) replaced by `track`.
game_with() {  # dir, file, track
  mkdir -p "$1/data"
  cp -rs "$PWD/data/." "$1/data/"
  if [ -n "$3" ]; then ln -sf "$3" "$1/data/bgm/$2"; fi
}

# One run: slowest pass (and which), p99, and the peak resident memory in MB.
measure() {  # label, dir, script
  "$sim" --dir "$2" --script "$3" --passes "$passes" --stats "$out/stats" --memory "$out/memory" >/dev/null
  sort -n -k2 "$out/stats" | awk -v label="$1" -v peak="$(tail -1 "$out/memory" | cut -d' ' -f3)" '
    { t[NR] = $2; pass[NR] = $1 }
    END { printf "%-44s max %6d µs (pass %4d)  p99 %4d µs  peak %5.1f MB\n", label, t[NR], pass[NR], t[int(NR * 0.99 + 0.999)], peak / 1024 }'
}

# Into the stage a second (60 passes) after the title shows, as a quick player would: the runner
# waits that second in real time too, in which the background decoding goes on as in the game.
printf '61 wait 1000\n61 enter\n62\n' >"$out/enter"
printf '' >"$out/none"                # the title only
echo "player's music, $passes passes from start-up (lorimell-sim --stats, --memory)"
for role in stage title ending; do
  case $role in
    stage) file=stage.mp3 script="$out/enter" ;;
    title) file=title.mp3 script="$out/none" ;;
    ending) file=ending.mp3 script="$out/enter" ;;
  esac
  for track in ours "$tracks"/*.mp3 "$tracks"/*.wav; do
    dir="$out/game-$role-$(basename "$track")"
    game_with "$dir" "$file" "$([ "$track" = ours ] || echo "$track")"
    # The ending music starts 80 frames into a stage started at frame 9600.
    [ "$role" = ending ] && echo 9600 >"$dir/StartFrame.txt"
    measure "$role: $(basename "$track")" "$dir" "$script"
    rm -rf "$dir"
  done
done

# The title's first pass (its menu texts' first rasterisation) in fresh processes.
for _ in $(seq "${STARTS:-20}"); do
  "$sim" --passes 1 --stats "$out/first" >/dev/null
  cut -d' ' -f2 "$out/first"
done | sort -n | awk '{ t[NR] = $1 } END { printf "title first pass over %d starts: median %d µs, max %d µs, min %d µs\n", NR, t[int((NR + 1) / 2)], t[NR], t[1] }'
