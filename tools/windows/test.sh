#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Tests the Windows build under wine and Xvfb against the Linux build: lorimell-sim.exe must
# give the same traces, sound and frames as lorimell-sim on both courses and on bad data, and
# the real lorimell-catch.exe from the zip must open its window, play, pace itself and quit;
# replays recorded on either verify on the other.
# Usage: tools/windows/test.sh [WINDOWS_BUILD_DIR] [LINUX_BUILD_DIR]   (after build.sh)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
root=$PWD
win=$root/${1:-build-win64}
linux=$root/${2:-build}

tools/install-packages.sh wine wine64 xvfb xdotool x11-utils imagemagick unzip bc python3 lame sox mpg123
[ -x "$linux/tools/lorimell-sim" ] && [ -x "$linux/tools/course/lorimell-course" ] ||
  cmake --build "$linux" -j"$(nproc)" --target lorimell-sim lorimell-course

work=$(mktemp -d "$win/wine-test.XXXXXX")
# A fresh prefix under the build folder, so nothing of a developer's own wine set-up counts.
export WINEPREFIX=$win/wineprefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source tools/lib/xvfb.sh
xvfb_pid=
cleanup() {
  # Wine first: its programs complain when the display goes away under them.
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"
wineboot -i >/dev/null 2>&1

passed=0
failed=0
check() {  # check NAME COMMAND...: one test, passed when the command succeeds
  local name=$1
  shift
  if "$@"; then
    echo "ok   $name"
    passed=$((passed + 1))
  else
    echo "FAIL $name"
    failed=$((failed + 1))
  fi
}

sim_linux=$linux/tools/lorimell-sim
sim_win=$win/bin/lorimell-sim.exe
sim_pair() {  # sim_pair NAME DATA_DIR SCRIPT PASSES [--shot N ...]: runs both sims, outputs under $work/NAME/{linux,windows}
  local name=$1 data=$2 script=$3 passes=$4
  shift 4
  local side
  for side in linux windows; do
    local out=$work/$name/$side args=()
    mkdir -p "$out"
    cp -r "$data" "$out/game"
    for pass in "$@"; do args+=(--shot "$pass:$out/shot-$pass.png"); done
    args+=(--dir "$out/game" --script "$script" --passes "$passes" --trace "$out/trace.txt" --audio "$out/audio.wav")
    # With sim_settings=FILE set, each side plays with its own copy of that settings file.
    if [ -n "${sim_settings:-}" ]; then
      cp "$sim_settings" "$out/settings.txt"
      args+=(--settings "$out/settings.txt")
    fi
    if [ $side = linux ]; then
      "$sim_linux" "${args[@]}" >"$out/stdout" 2>&1 && echo 0 >"$out/exit" || echo $? >"$out/exit"
    else
      wine "$sim_win" "${args[@]}" >"$out/stdout" 2>&1 && echo 0 >"$out/exit" || echo $? >"$out/exit"
    fi
  done
}
same_file() { cmp -s "$work/$1/linux/$2" "$work/$1/windows/$2"; }
# Pixels that differ between the two builds' frames, written to DIFF.
pixels_differing() { compare -metric AE "$work/$1/linux/$2" "$work/$1/windows/$2" "$work/$1/diff-$2" 2>&1 >/dev/null || true; }

# Both shipped courses, played title to title with the solver's plans.
for course in normal extra; do
  file=data/NormalEventList.txt flag=
  [ $course = extra ] && file=data/ExtraEventList.txt flag=--extra
  "$linux/tools/course/lorimell-course" solve "$file" $flag >"$work/$course.script" 2>/dev/null
  mkdir -p "$work/$course.data"
  cp -r data "$work/$course.data/"
  [ $course = extra ] && : >"$work/$course.data/UnlockExtraMode.txt"
  sim_pair $course "$work/$course.data" "$work/$course.script" 10720 1 5000 10000
  check "$course course: exit codes" same_file $course exit
  check "$course course: trace byte-identical" same_file $course trace.txt
  check "$course course: sound byte-identical" same_file $course audio.wav
  for shot in 1 5000 10000; do
    differing=$(pixels_differing $course shot-$shot.png)
    echo "     $course pass $shot: $differing pixels differ"
    check "$course course: frame $shot identical" [ "$differing" = 0 ]
  done
done

# The settings screen (F1): the music a step down, Left bound to A, the game on with them, and the
# settings file written back the same.
printf 'effects 50\n' >"$work/effects.settings"
printf '10 tap f1\n12 tap left\n14 tap down\n16 tap down\n18 tap enter\n20 tap enter\n22 tap a\n24 tap f1\n30 tap enter\n' \
  >"$work/settings.script"
sim_settings=$work/effects.settings sim_pair settings "$work/normal.data" "$work/settings.script" 200 11 23 100
check "settings: trace byte-identical" same_file settings trace.txt
check "settings: sound byte-identical" same_file settings audio.wav
check "settings: the same file written" same_file settings settings.txt
for shot in 11 23 100; do
  check "settings: frame $shot identical" [ "$(pixels_differing settings shot-$shot.png)" = 0 ]
done

# Half speed: the stretched sound of the SoundTouch built for Windows is that of Debian's to the
# bit, over a few seconds of title music and stage.
printf 'speed 50\n' >"$work/half.settings"
printf '1 enter\n120 left\n180 right\n240\n' >"$work/half.script"
sim_settings=$work/half.settings sim_pair half "$work/normal.data" "$work/half.script" 300
check "half speed: trace byte-identical" same_file half trace.txt
check "half speed: sound byte-identical" same_file half audio.wav

# The real game from this version's zip (dist/ may hold older ones), unpacked into a folder with
# a space and non-ASCII letters.
version=$(tools/lib/version.sh)
mkdir -p "$work/Spiele für Lorimell"
unzip -q "$root/dist/lorimell-catch-$version-win64.zip" -d "$work/Spiele für Lorimell"
game="$work/Spiele für Lorimell/lorimell-catch-$version-win64"

# The numbers the exe's properties show (its VS_FIXEDFILEINFO): major, minor, patch and 0.
numeric_version() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
at = data.find(struct.pack('<I', 0xFEEF04BD))
most, least = struct.unpack_from('<II', data, at + 8) if at >= 0 else (0, 0)
print(f'{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}')
PY
}
check "real exe: its properties show version $version" \
  [ "$(numeric_version "$game/lorimell-catch.exe")" = "$(echo "$version" | awk -F. '{ printf "%d.%d.%d.0", $1, $2, $3 }')" ]

started=0
start_game() {  # start_game NAME [ARGUMENT...]: the exe in $game; exit code later in $work/NAME.exit
  local name=$1
  shift
  # Wine has no audio device here: SDL's disk driver stands in for one, so that the sound
  # can be looked at.
  (cd "$game" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$(winepath -w "$work/$name.raw")" \
    wine lorimell-catch.exe "$@" >"$work/$name.log" 2>&1; echo $? >"$work/$name.exit") &
  started=$(date +%s%N)
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name '^LORIMELL CATCH!$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null || true
}
press() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }
exits_with() {  # exits_with NAME CODE: the game ended within 20 s with CODE
  for _ in $(seq 200); do [ -s "$work/$1.exit" ] && break; sleep 0.1; done
  [ "$(cat "$work/$1.exit" 2>/dev/null)" = "$2" ]
}
seconds_since() { echo "scale=2; ($(date +%s%N) - $1) / 1000000000" | bc; }
differing() { compare -metric AE "$1" "$2" /dev/null 2>&1 || true; }
not_silent() { [ "$(tr -d '\0' <"$1" | head -c 1 | wc -c)" = 1 ]; }

# Waits up to 30 s for the window to show lorimell-sim's frame FRAME; true when it did.
shows() {
  for _ in $(seq 60); do
    timeout 10 import -window "$window" "$work/window.png" 2>/dev/null &&
      [ "$(differing "$work/window.png" "$1")" = 0 ] && return 0
    sleep 0.5
  done
  return 1
}
title=$work/normal/linux/shot-1.png

start_game title
check "real exe: window titled LORIMELL CATCH! opens" [ -n "$window" ]
check "real exe: title frame matches lorimell-sim's" shows "$title"
echo "     first title frame on screen $(seconds_since "$started") s after start"
check "real exe: 640x480 window" [ "$(identify -format %wx%h "$work/window.png")" = 640x480 ]
xprop -id "$window" >"$work/xprop.txt"
check "real exe: window has an icon" grep -q '_NET_WM_ICON\|WM_HINTS.*icon' "$work/xprop.txt"
check "real exe: sound not silent on the title" not_silent "$work/title.raw"
press Return
sleep 2
import -window "$window" "$work/stage.png"
stage_diff=$(differing "$title" "$work/stage.png")
check "real exe: Enter leaves the title for the stage" [ "$stage_diff" -gt 30000 ]
press Escape
check "real exe: Escape quits with exit code 0" exits_with title 0

# A course started near its end: the marker is written when the closing texts appear, about
# 1618 passes after Enter (stage frame 9080 to 10698). That run also checks the pacing: the
# broken pacer ran 600 passes in a fraction of a second, and 60 passes per second is the aim.
echo 9080 >"$game/StartFrame.txt"
start_game marker
shows "$title" || true
press Return
begun=$(date +%s%N)
for _ in $(seq 1200); do [ -f "$game/UnlockExtraMode.txt" ] && break; sleep 0.1; done
took=$(seconds_since "$begun")
check "real exe: marker written in the working folder" [ -f "$game/UnlockExtraMode.txt" ]
echo "     1618 passes in $took s: $(echo "scale=1; 1618 / $took" | bc) passes/s"
check "real exe: no faster than 600 passes in 9.5 s" [ "$(echo "$took * 600 / 9.5 >= 1618" | bc)" = 1 ]
press Escape
check "real exe: quits with exit code 0 after the course" exits_with marker 0

# A working folder where the marker cannot be written (a folder of its name in the way).
rm -f "$game/UnlockExtraMode.txt"
mkdir "$game/UnlockExtraMode.txt"
echo 10600 >"$game/StartFrame.txt"
start_game blocked
shows "$title" || true
press Return
# About 100 passes to the closing texts, where the marker is tried: 15 s even at 7 passes/s.
sleep 15
check "real exe: plays on when the marker cannot be written" [ ! -s "$work/blocked.exit" ]
press Escape
check "real exe: quits with exit code 0 then too" exits_with blocked 0

# Replays: a run played in the exe, with keys held for times that are no whole number of
# frames, is kept and verifies on Linux; runs recorded on Linux verify with lorimell-sim.exe.
rm -rf "$game/UnlockExtraMode.txt" "$game/StartFrame.txt" "$game/replays"
start_game replay
shows "$title" || true
press Return
sleep 0.37
xdotool keydown Left sleep 0.53 keyup Left sleep 0.21 keydown Right sleep 0.9 keyup Right
for _ in $(seq 300); do compgen -G "$game/replays/*_normal_gameover.txt" >/dev/null && break; sleep 0.1; done
press Escape
check "real exe: quits with exit code 0 after a game over" exits_with replay 0
exe_replay=$(compgen -G "$game/replays/*_normal_gameover.txt" | head -1 || true)
check "real exe: the run is kept in replays/" [ -n "$exe_replay" ]
check "the exe's replay verifies with lorimell-sim on Linux" "$sim_linux" --dir "$game" --replay "$exe_replay"

# The theatre in the exe: that run watched at x8 (Up three times) ends by itself and verifies;
# then, from the settings' Replays list (F1, the row above Back, the newest run), it plays under
# the theatre's strip: the stage's ground, one flat colour from y 380 down, at half its
# brightness below the strip's top (y 436). The keys come apart, so that two presses of one key
# are not one long one.
start_game watch --replay "replays/$(basename "$exe_replay")"
check "real exe: --replay opens its window" [ -n "$window" ]
for _ in 1 2 3; do press Up; done
check "real exe: the watched replay ends by itself with exit code 0" exits_with watch 0
check "real exe: the watched replay verifies" grep -q 'verified: gameover' "$work/watch.log"
start_game theatre
shows "$title" || true
for key in F1 Down Down Down Down Down Down Down Down Down Down Up Return Return; do
  press "$key"
  sleep 0.1
done
sleep 1
pixel_at() { convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null; }  # RRGGBB
timeout 10 import -window "$window" "$work/strip.png" 2>/dev/null || true
ground=$(pixel_at "$work/strip.png" 10 430)
dimmed=none
[ -z "$ground" ] || dimmed=$(printf '%06X' $(((0x$ground >> 1) & 0x7F7F7F)))
check "real exe: the list's newest run plays under the theatre's strip" \
  [ "$(pixel_at "$work/strip.png" 10 470)" = "$dimmed" ]
press Escape
check "real exe: Escape from watching gives the title back" shows "$title"
press Escape
check "real exe: quits with exit code 0 after watching" exits_with theatre 0
mkdir -p "$work/linux-replay"
cp -r data "$work/linux-replay/"
printf '1 enter\n2\n90 left\n131\n170 right\n260\n' >"$work/walk.txt"
"$sim_linux" --dir "$work/linux-replay" --script "$work/walk.txt" --passes 1000 --keep-replays
# And the same walk at half speed, whose replay names its speed.
"$sim_linux" --dir "$work/linux-replay" --script "$work/walk.txt" --passes 1000 --keep-replays \
  --settings "$work/half.settings"
check "the half-speed run's replay says so" grep -lqx '# speed: 50' "$work/linux-replay/replays"/*.txt
cp "$exe_replay" "$work/linux-replay/replays/" 2>/dev/null || true
for replay in "$work/linux-replay/replays"/*.txt; do
  check "$(basename "$replay") verifies with lorimell-sim.exe" wine "$sim_win" --dir "$work/linux-replay" --replay "$replay"
done

# The unit tests built for Windows (those tests/ marks PORTABLE), headless as in CTest.
while read -r program; do
  check "$program under wine" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    wine "$win/bin/$program" --gtest_brief=1 </dev/null
done <"$win/portable-tests.txt"

# The bad-data table (missing, cut-short and wrong-format files, hostile courses) through
# lorimell-sim.exe: the same rows and checks as the Linux suite's bad_data_test, and the sound
# table likewise.
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$sim_win" >"$win/wine-lorimell-sim"
chmod +x "$win/wine-lorimell-sim"
cmake -S "$root" -B "$linux" -DLORIMELL_WINE_SIM="$win/wine-lorimell-sim" >/dev/null
cmake --build "$linux" -j"$(nproc)" --target bad_data_test_wine reference_sound_test_wine game_speed_test_wine \
  custom_course_test_wine >/dev/null
check "bad data through lorimell-sim.exe" "$linux/tests/hardening/bad_data_test_wine" --gtest_brief=1
# Every kind of sound file through lorimell-sim.exe, against mpg123's and sox's readings; only
# the tests that run the game (the rest decode in the Linux test program itself).
check "every kind of sound through lorimell-sim.exe as mpg123 and sox hear it" \
  "$linux/tests/platform/audio/reference_sound_test_wine" --gtest_brief=1 --gtest_filter='*TheGame*:*Sides*'
# The game's speed with the SoundTouch built for Windows: every test there runs the game.
check "the game's speed through lorimell-sim.exe: longer, at the music's pitch, in step" \
  "$linux/tests/endtoend/game_speed_test_wine" --gtest_brief=1
# The player's own course, extra course and music through lorimell-sim.exe: each plays as the
# same file in the shipped one's place, a clear writes no marker, and their replays verify.
check "custom courses and music through lorimell-sim.exe" \
  "$linux/tests/endtoend/custom_course_test_wine" --gtest_brief=1

echo "$passed passed, $failed failed"
((failed == 0))
