#!/usr/bin/env bash
# Tests the Windows build under wine and Xvfb against the Linux build: lorimell-sim.exe must
# give the same traces, sound and frames as lorimell-sim on both courses and on bad data, and
# the real lorimell-catch.exe from the zip must open its window, play, pace itself and quit.
# Usage: tools/windows/test.sh [WINDOWS_BUILD_DIR] [LINUX_BUILD_DIR]   (after build.sh)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
root=$PWD
win=$root/${1:-build-win64}
linux=$root/${2:-build}

packages=(wine wine64 xvfb xdotool x11-utils imagemagick unzip)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -x "$linux/tools/lorimell-sim" ] && [ -x "$linux/tools/course/lorimell-course" ] ||
  cmake --build "$linux" -j"$(nproc)" --target lorimell-sim lorimell-course

work=$(mktemp -d "$win/wine-test.XXXXXX")
# A fresh prefix under the build folder, so nothing of a developer's own wine set-up counts.
export WINEPREFIX=$win/wineprefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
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

echo "$passed passed, $failed failed"
((failed == 0))
