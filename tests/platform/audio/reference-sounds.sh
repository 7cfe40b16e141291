#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Makes the sounds the kit's decoding is checked against, each beside another decoder's reading
# of it at the mixer's 44100 Hz stereo: mpg123's for an MP3, sox's for a WAV, and sox's own
# `rate -v` where the file has another rate. The native tests, the Windows build under wine and
# the page all read this one table.
# Usage: reference-sounds.sh OUT_DIR
# Writes OUT_DIR/NAME.mp3 or NAME.wav, OUT_DIR/NAME.ref.wav (s16 stereo at 44100 Hz) and
# OUT_DIR/table.txt, a line a sound: NAME FILE RATE CHANNELS BOUND.
#
# BOUND is how far, in steps of s16, the kit's sample may stand from the reference's. At
# 44100 Hz the kit does no arithmetic on the decoder's samples, so it is 0. Elsewhere two
# resamplers meet: the kit's is a 16-tap windowed sinc with its band edge at 0.92 of the lower
# Nyquist frequency in 14-bit fixed point, sox's `rate -v` a far longer, steeper filter in
# floating point. They part only on what lies near the band edge. On these faded tones that is
# the decoder's own noise, and they agree within 9 steps (16 allowed, -66 dBFS); an 8-bit file
# carries noise of its 256-step grain across the whole band, and there they agree within 42 (64
# allowed, a quarter of that grain). A wrong rate, a lost side or a dropped half of every frame
# misses by thousands.
set -euo pipefail
out=$1
mkdir -p "$out"
cd "$out"
: >table.txt

# A picture to carry in an ID3 tag, as a music file from a shop does.
convert -seed 7 -size 200x200 plasma:fractal cover.png 2>/dev/null ||
  convert -size 200x200 gradient:red-blue cover.png

# row NAME RATE CHANNELS KIND ENCODE...: KIND mp3 or wav; ENCODE turns src.wav into the file.
row() {
  local name=$1 rate=$2 channels=$3 kind=$4
  shift 4
  local remix=
  [ "$channels" = 1 ] && remix="remix 1"
  # Two seconds: 440 Hz on the left, 660 Hz on the right (both on one side for mono), faded in
  # and out over 10 ms as music is, so that no click spreads over the band.
  sox -D -n -r "$rate" -b 16 src.wav synth 2 sine 440 sine 660 gain -3 fade 0.01 2 0.01 $remix
  local file=$name.$kind encode=$1
  "$@" src.wav "$file"
  if [ "$kind" = mp3 ]; then
    mpg123 -q -w decoded.wav "$file"
  else
    sox -D "$file" -b 16 decoded.wav
  fi
  local stereo="remix 1 2"
  [ "$channels" = 1 ] && stereo="remix 1 1"
  local bound=0
  if [ "$rate" = 44100 ]; then
    sox -D decoded.wav -b 16 "$name.ref.wav" $stereo
  else
    sox -D decoded.wav -b 16 "$name.ref.wav" $stereo rate -v 44100
    bound=16
    [ "$encode" = wav8 ] && bound=64
  fi
  rm -f src.wav decoded.wav
  echo "$name $file $rate $channels $bound" >>table.txt
}

lame_() { lame --quiet "$@"; }
wav8() { sox -D "$1" -b 8 -e unsigned "$2"; }
copy() { cp "$1" "$2"; }

row mp3_44100_joint_cbr 44100 2 mp3 lame_ -m j -b 128
row mp3_44100_stereo_cbr 44100 2 mp3 lame_ -m s -b 192
row mp3_44100_mono_cbr 44100 1 mp3 lame_ -m m -b 64
row mp3_44100_joint_vbr 44100 2 mp3 lame_ -m j -V 2
row mp3_44100_joint_cbr_untagged 44100 2 mp3 lame_ -m j -b 128 -t
row mp3_44100_joint_vbr_untagged 44100 2 mp3 lame_ -m j -V 4 -t
row mp3_44100_joint_cover 44100 2 mp3 lame_ -m j -b 128 --ti cover.png
row mp3_48000_joint_cbr 48000 2 mp3 lame_ -m j -b 160
row mp3_32000_stereo_cbr 32000 2 mp3 lame_ -m s -b 96
row mp3_22050_joint_cbr 22050 2 mp3 lame_ -m j -b 64
row mp3_22050_mono_vbr 22050 1 mp3 lame_ -m m -V 5
row mp3_16000_stereo_vbr_untagged 16000 2 mp3 lame_ -m s -V 6 -t
row mp3_16000_mono_cbr 16000 1 mp3 lame_ -m m -b 24
row wav16_44100_stereo 44100 2 wav copy
row wav16_44100_mono 44100 1 wav copy
row wav16_48000_stereo 48000 2 wav copy
row wav16_32000_mono 32000 1 wav copy
row wav16_22050_stereo 22050 2 wav copy
row wav16_16000_stereo 16000 2 wav copy
row wav8_44100_stereo 44100 2 wav wav8
row wav8_44100_mono 44100 1 wav wav8
row wav8_48000_mono 48000 1 wav wav8
row wav8_22050_stereo 22050 2 wav wav8
row wav8_16000_mono 16000 1 wav wav8
rm -f cover.png
