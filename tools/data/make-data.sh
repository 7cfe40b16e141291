#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Regenerates every picture, tune and sound effect under data/ from the sources in tools/data/.
#
# Needs these Debian packages (installed here when missing):
#   librsvg2-bin (rsvg-convert), imagemagick (convert), optipng, zopfli, fonts-rocknroll (title lettering),
#   python3 + python3-numpy (the synthesiser), lame (MP3 encoder), mpg123 (checks gapless lengths).
# Run from the repository root:  bash tools/data/make-data.sh
set -euo pipefail

cd "$(dirname "$0")/../.."
ART=tools/data/art
MUSIC=tools/data/music
PY=/usr/bin/python3          # Debian's python, which is where python3-numpy lives
CONVERT=/usr/bin/convert     # ImageMagick itself, not any wrapper earlier on PATH

# ---- packages ----
tools/install-packages.sh librsvg2-bin imagemagick optipng zopfli fonts-rocknroll python3 python3-numpy lame mpg123

mkdir -p data/image data/bgm data/sound
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# ---- pictures ----
# Shared drawings live in parts.svg; each picture marks where they go with a "parts" comment line.
assemble() {
  awk -v parts="$ART/parts.svg" -f tools/data/assemble.awk "$1"
}

# lean PNG: the same pixels in the fewest bytes (zopfli's deflate takes a tenth off optipng's;
# every page visitor downloads them), in the same colour type, which the game reads.
# lean FILE fast: rows left unfiltered, for a full-screen picture a scene shows at once. Undoing
# the Paeth filter cost the title's decode half its time before the first frame, for 8 % fewer bytes.
lean() {
  optipng -quiet -o5 -strip all "$1"
  if [ "${2:-}" = fast ]; then
    zopflipng -y -m --always_zopflify --filters=0 "$1" "$TMP/lean.png" >/dev/null
  else
    zopflipng -y -m "$1" "$TMP/lean.png" >/dev/null
  fi
  cmp -s <(head -c 26 "$1") <(head -c 26 "$TMP/lean.png") || { echo "zopflipng changed $1's header" >&2; exit 1; }
  mv "$TMP/lean.png" "$1"
}

# png NAME OUT [opaque]: render NAME.svg to OUT, drop alpha for full-screen pictures, keep files lean
png() {
  local src=$ART/$1.svg out=$2 mode=${3:-alpha}
  assemble "$src" | rsvg-convert -o "$TMP/raw.png"
  if [ "$mode" = opaque ]; then
    $CONVERT "$TMP/raw.png" -background black -alpha remove -alpha off -strip \
      -define png:exclude-chunks=date,time "$out"
    lean "$out" fast
  else
    $CONVERT "$TMP/raw.png" -strip -define png:exclude-chunks=date,time "PNG32:$out"
    lean "$out"
  fi
}

png title data/image/title.png opaque
png GameOver data/image/GameOver.png opaque
png clear data/image/clear.png opaque
png lorimell_right data/image/lorimell_right.png
$CONVERT data/image/lorimell_right.png -flop -strip -define png:exclude-chunks=date,time \
  PNG32:data/image/lorimell_left.png
lean data/image/lorimell_left.png
png apple data/image/apple.png
png cloud data/image/cloud.png
png allow data/image/allow.png
png extra data/image/extra.png
png icon data/image/icon.png

# ---- music and sounds ----
(cd "$MUSIC" && PYTHONDONTWRITEBYTECODE=1 $PY scores.py "$TMP")

# mp3 NAME DEST KBPS: LAME's default Info tag carries the encoder delay and padding, so gapless
# decoders (libmpg123) give back exactly the frames we rendered and the loops stay seamless.
mp3() {
  lame --quiet --resample 44.1 -b "$3" "$TMP/$1.wav" "$2"
  mpg123 -q -w "$TMP/check.wav" "$2"
  local want got
  want=$($PY -c "import wave,sys; print(wave.open(sys.argv[1]).getnframes())" "$TMP/$1.wav")
  got=$($PY -c "import wave,sys; w=wave.open(sys.argv[1]); print(w.getnframes() if w.getframerate() == 44100 else -1)" "$TMP/check.wav")
  if [ "$want" != "$got" ]; then
    echo "$2: decodes to $got frames, rendered $want" >&2
    exit 1
  fi
  echo "$2: $got frames"
}

mp3 title data/bgm/title.mp3 112
mp3 stage data/bgm/stage.mp3 112
mp3 ending data/bgm/ending.mp3 112
mp3 gameover data/bgm/gameover.mp3 112
mp3 clear data/sound/clear.mp3 112
mp3 decision data/sound/decision.mp3 112
mp3 cancel data/sound/cancel.mp3 112
cp "$TMP/item_get.wav" data/sound/item_get.wav
cp "$TMP/miss.wav" data/sound/miss.wav

du -ch data/image data/bgm data/sound | tail -1
