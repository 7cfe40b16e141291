#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Draws the title and stage music as the game mixes them above the same stretch as mpg123
# decodes the shipped file: the two halves of each picture should look the same. It builds
# nothing; tests/endtoend/ShippedSoundTest.cpp checks the same sound sample for sample.
# Usage: docs/spectrograms.sh [LORIMELL_SIM [OUT_DIR]]
#   LORIMELL_SIM  a built lorimell-sim (default build/tools/lorimell-sim)
#   OUT_DIR       where the pictures go (default docs/)
# Writes OUT_DIR/title-music-spectrogram.png and OUT_DIR/stage-music-spectrogram.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sim=$(realpath "${1:-$root/build/tools/lorimell-sim}")
out=$(realpath "${2:-$root/docs}")
[ -x "$sim" ] || {
  echo "spectrograms.sh: no lorimell-sim at $sim (build it first)" >&2
  exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/game"
cp -r "$root/data" "$tmp/game/data"
cd "$tmp"

frames_per_pass=735 # the runner mixes 44100 / 60 sample frames a pass
length=$((5 * 44100)) # five seconds of each

# picture NAME TITLE RUN_WAV RUN_FROM MP3 MP3_FROM: LENGTH frames of the run's audio from frame
# RUN_FROM above as many of mpg123's decode of MP3 from frame MP3_FROM, drawn alike.
picture() {
  local name=$1 title=$2 run=$3 run_from=$4 mp3=$5 mp3_from=$6
  sox "$run" game.wav trim "${run_from}s" "${length}s"
  mpg123 -q -w decoded.wav "$root/data/$mp3"
  sox decoded.wav reference.wav trim "${mp3_from}s" "${length}s"
  # Both sides mixed into one, so that a picture is one strip.
  sox game.wav -n remix - spectrogram -x 600 -y 257 -t "$title music as the game mixes it" \
    -c "lorimell-sim --audio" -o game.png
  sox reference.wav -n remix - spectrogram -x 600 -y 257 -t "$title music as mpg123 decodes it" \
    -c "mpg123 -w data/$mp3" -o reference.png
  # 64 colours keep the picture small enough to keep in the repository and look the same.
  convert game.png reference.png -append -strip +dither -colors 64 "$out/$name-music-spectrogram.png"
  echo "wrote $out/$name-music-spectrogram.png"
}

# The title music starts at frame 213884 of the file, before the first pass, and is all the
# title plays while no key is pressed.
: >title.txt
"$sim" --dir game --script title.txt --passes $((length / frames_per_pass)) --audio title.wav
picture title "title" title.wav 0 bgm/title.mp3 213884

# Enter in pass 60 starts the stage music in that pass's mix, at frame 59 * 735, under the
# decision sound; the picture begins half a second in, past the decision sound.
printf '60 enter\n61\n' >stage.txt
"$sim" --dir game --script stage.txt --passes $((60 + 30 + length / frames_per_pass)) --audio stage.wav
picture stage "stage" stage.wav $((59 * frames_per_pass + 22050)) bgm/stage.mp3 22050
