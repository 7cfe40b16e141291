#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The start and the window at rest beside SDL's own floors, both sides interleaved in one run:
# lorimell-sim --passes 1 against bare-start (dummy drivers), the window's first present against
# bare-start's under the same Xvfb, and the title's CPU against a bare 60 Hz present loop.
# Usage: bench/start-and-rest.sh BUILD_DIR   (environment: STARTS=20, REST_SECONDS=10)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
starts=${STARTS:-20}
rest=${REST_SECONDS:-10}
out=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$out"' EXIT

median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
wall_us() {  # a whole process, in microseconds
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
for _ in $(seq "$starts"); do
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy wall_us "$build/bench/bare-start" >>"$out/bare"
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy wall_us "$build/tools/lorimell-sim" --passes 1 >>"$out/sim"
done
bare=$(median <"$out/bare")
sim=$(median <"$out/sim")
printf '%-42s %8d µs, bare start %d µs: %.2f× (median of %d each)\n' "lorimell-sim --passes 1" "$sim" "$bare" \
  "$(awk -v a="$sim" -v b="$bare" 'BEGIN { print a / b }')" "$starts"

# Under Xvfb: from exec to the first present returning, as the preloaded first-present reports it.
source tools/lib/xvfb.sh
start_xvfb "$out"
# The window on Xvfb, whatever video driver the caller chose for the runner (tools/bench.sh
# exports the dummy one, which the game refuses).
unset SDL_VIDEODRIVER
first_present_us() {  # in the folder of the program, which ends at its first present
  local start end
  start=$(date +%s%N)
  end=$(LD_PRELOAD="$PWD/$build/bench/libfirst-present.so" "$@" 2>&1 >/dev/null | sed -n 's/^first present //p')
  echo $(((end - start) / 1000))
}
mkdir -p "$out/home"
for _ in $(seq "$starts"); do
  HOME=$out/home SDL_AUDIODRIVER=dummy first_present_us "$build/bench/bare-start" >>"$out/xbare"
  HOME=$out/home SDL_AUDIODRIVER=dummy first_present_us "$build/lorimell" >>"$out/xgame"
done
bare=$(median <"$out/xbare")
game=$(median <"$out/xgame")
printf '%-42s %8d µs, bare start %d µs: %.2f× (median of %d each)\n' "window's first present (Xvfb)" "$game" "$bare" \
  "$(awk -v a="$game" -v b="$bare" 'BEGIN { print a / b }')" "$starts"

# The title at rest for $rest seconds beside the bare loop, CPU seconds of each from the kernel.
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"; }
loop=$(SDL_AUDIODRIVER=dummy "$build/bench/bare-present-loop" "$rest")
HOME=$out/home SDL_AUDIODRIVER=dummy "$build/lorimell" >/dev/null 2>&1 &
game_pid=$!
sleep "$rest"
game=$(cpu_seconds "$game_pid")
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
printf '%-42s %8.2f s CPU, bare present loop %.2f s: %.2f×\n' "title at rest, ${rest} s (Xvfb)" "$game" "$loop" \
  "$(awk -v a="$game" -v b="$loop" 'BEGIN { print (b > 0 ? a / b : 0) }')"
