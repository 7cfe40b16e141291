#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The page's tests in three browser engines, served from 127.0.0.1 only, against reference frames
# from the native headless runner: the whole suite in headless Chromium (Debian's, driven by
# puppeteer-core from npm), and the checks every engine shares there and in Firefox ESR (through
# puppeteer-core over WebDriver BiDi) and WebKitGTK (its MiniBrowser under Xvfb, through
# WebKitWebDriver), each from Debian.
# Usage: tools/web/test.sh [NATIVE_BUILD_DIR]   (default build; run tools/web/build.sh first)
# With LORIMELL_PASS_TIMES=FILE the page's stage pass times are also written to FILE, in the
# runner's --stats form (pass number, microseconds), with a third column: the part outside the
# putImageData that puts the frame on the canvas. With LORIMELL_SEEK_TIMES=FILE the theatre's
# seek back from the end of a whole cleared run is timed in Chromium and written to FILE
# (docs/performance.md). LORIMELL_ENGINES=chromium,firefox,webkit (the default) names the engines
# the shared checks run in.
set -euo pipefail
cd "$(dirname "$0")/../.."
native=$(realpath "${1:-build}")
[ -f dist/web/lorimell.wasm ] || { echo "No dist/web/ yet: run tools/web/build.sh first" >&2; exit 1; }

packages=(chromium firefox-esr webkit2gtk-driver xvfb x11-utils imagemagick lame sox mpg123)
command -v npm >/dev/null || packages+=(npm)
tools/install-packages.sh "${packages[@]}"

# puppeteer-core drives Debian's Chromium and Firefox: it downloads no browser.
puppeteer=puppeteer-core@24.43.1
modules=$(tools/lib/npm-module.sh "$puppeteer")

work=$(mktemp -d)
paced=
xvfb_pid=
trap '[ -z "$paced" ] || kill "$paced" 2>/dev/null; [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
# WebKitGTK's MiniBrowser has no headless mode: it opens its windows on a display of its own.
source tools/lib/xvfb.sh
start_xvfb "$work"

# The page stands on its first title frame until the first key, so its pass N is the runner's
# pass N of a script moved one pass later.
later() { awk '/^#/ || NF == 0 { print; next } { $1 = $1 + 1; print }' "$1"; }
simdir() {  # simdir DIR: a working folder for the runner, with the data in it
  mkdir -p "$1"
  ln -sfn "$PWD/data" "$1/data"
}
sim() {  # sim DIR ARGUMENTS...
  local dir=$1
  shift
  simdir "$dir"
  "$native/tools/lorimell-sim" --dir "$dir" "$@" >/dev/null
}
"$native/tools/course/lorimell-course" solve data/NormalEventList.txt >"$work/normal-solved.txt"
later "$work/normal-solved.txt" >"$work/normal.txt"
# The frames the tests compare: the title, the stage under way (in the morning, and at dusk, when
# the sky changes every few passes), the ending, the unlocked title.
sim "$work/fresh" --passes 1 --shot "1:$work/title.png"
sim "$work/course" --script "$work/normal.txt" --shot "600:$work/stage.png" --shot "6500:$work/evening.png" \
  --shot "10200:$work/ending.png"
# Pass 2: the title draws its menu before it reads the marker, so its first frame is the locked one.
sim "$work/course" --passes 2 --shot "2:$work/unlocked.png"
# The settings screen as the page's "Settings" button opens it over the first title frame, with
# the defaults and with the music a step down.
echo "2 tap f1" >"$work/settings.script"
echo "music 90" >"$work/music.settings"
sim "$work/fresh" --script "$work/settings.script" --passes 2 --shot "2:$work/settings.png"
sim "$work/fresh" --script "$work/settings.script" --settings "$work/music.settings" --passes 2 \
  --shot "2:$work/settings-music.png"
# Each pass's work over the same course, without the passes that write a frame, for the page's to
# be set against.
sim "$work/timed" --script "$work/normal.txt" --stats "$work/native-stats.txt"
# The same again with 16 ms of rest before each stage pass, as the page's passes come one
# animation frame apart: a pass after a rest costs several times one straight after another (the
# processor's clock and caches), so this is the like-for-like native figure. It rests most of its
# two and a half minutes, so it runs while the browser tests do, which read it once it is whole.
awk '/ (left|right)/ { last = $1 } 1; END { for (pass = 3; pass <= last; pass++) print pass " wait 16" }' \
  "$work/normal.txt" >"$work/paced.txt"
# Started here rather than through sim, so that $! is the runner itself, which the trap stops.
simdir "$work/paced"
"$native/tools/lorimell-sim" --dir "$work/paced" --script "$work/paced.txt" --stats "$work/native-paced-stats.txt" >/dev/null &
paced=$!
# A run recorded by the native build, for the page to play back (browser-test.cjs, replays).
printf '1 enter\n2\n90 left\n131\n170 right\n260\n' >"$work/walk.txt"
sim "$work/native-replay" --script "$work/walk.txt" --passes 1000 --keep-replays
# For the seek figure: the whole course cleared, kept as the runner keeps a replay.
[ -z "${LORIMELL_SEEK_TIMES:-}" ] || sim "$work/cleared" --script "$work/normal-solved.txt" --keep-replays
# For the page's own courses (course-checks.cjs): the small course's plan, and its run kept.
"$native/tools/course/lorimell-course" solve tests/web/three-apples.txt >"$work/three-apples-plan.txt"
sim "$work/three-apples" --course "$PWD/tests/web/three-apples.txt" --script "$work/three-apples-plan.txt" --keep-replays
# For the touch tests: the stage standing still, the game over a missed apple brings (its prompt
# shown), and the title with its arrow moved down.
printf '2 enter\n3\n' >"$work/stand.txt"
sim "$work/stand" --script "$work/stand.txt" --passes 680 --shot "60:$work/standing.png" --shot "680:$work/gameover.png"
printf '2 down\n' >"$work/down.txt"
sim "$work/down" --script "$work/down.txt" --passes 3 --shot "3:$work/title-down.png"
for shot in title stage evening ending unlocked settings settings-music standing gameover title-down; do
  convert "$work/$shot.png" -depth 8 "rgb:$work/$shot.rgb"
done
# The sound table the native tests read, for the page to play each of its files as the stage
# music; beside it mpg123's decodes of the title music and the decision sound, which the page's
# mix around the stage music's start holds too.
tests/platform/audio/reference-sounds.sh "$work/sounds"
mpg123 -q -w "$work/sounds/shipped-title.wav" data/bgm/title.mp3
mpg123 -q -w "$work/sounds/shipped-decision.wav" data/sound/decision.mp3
# The page rebuilt with one file changed, for the service worker's update test.
cp -r dist/web "$work/web-next"
echo '<!-- rebuilt -->' >>"$work/web-next/index.html"
tools/web/service-worker.sh "$work/web-next"

status=0
LORIMELL_SIM="$native/tools/lorimell-sim" LORIMELL_COURSE="$native/tools/course/lorimell-course" NODE_PATH="$modules/node_modules" node tools/web/browser-test.cjs "$PWD/dist/web" "$work" || status=$?
wait "$paced"
paced=
exit $status
